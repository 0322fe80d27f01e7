/*
 * Translates the numbers of resource texts into message codes by a linear search of a fixed table.
 * Several numbers can share a code, so the mapping has no inverse: 585, 587 and 589 all give 26.
 */
#include "model/message_code.h"

namespace qel {
namespace {

struct NumberAndCode {
    int number;
    int code;
};

/// Hosts know all of these codes, including those that the library no longer raises.
constexpr NumberAndCode kCodes[] = {
    {-1, 1},   {21, 5},   {23, 4},   {41, 6},   {43, 7},   {52, 8},   {53, 9},   {171, 153}, {468, 10},
    {579, 12}, {580, 13}, {581, 14}, {582, 15}, {583, 16}, {584, 24}, {585, 26}, {586, 27},  {587, 26},
    {588, 27}, {589, 26}, {590, 27}, {591, 28}, {592, 29}, {593, 29}, {594, 29}, {595, 11},  {597, 30},
    {598, 31}, {599, 32}, {650, 33}, {651, 34}, {652, 35}, {653, 37}, {654, 38}, {655, 39},  {656, 40},
    {657, 41}, {658, 42}, {659, 17}, {660, 18}, {661, 25}, {662, 20}, {663, 21}, {664, 22},  {665, 19},
    {669, 23}, {674, 43}, {675, 44}, {677, 45}, {709, 36}, {736, 89}, {737, 90}, {738, 91},  {828, 138},
};

}  // namespace

MessageCode MessageCodeFromErrorNumber(int number) {
    for (const NumberAndCode& entry : kCodes) {
        // The cast needs no named enumerator: 585 gives 26, which MessageCode does not name.
        if (entry.number == number) return static_cast<MessageCode>(entry.code);
    }
    // Number 22, for example, has no entry and gives 149.
    return MessageCode::FreeText;
}

}  // namespace qel
