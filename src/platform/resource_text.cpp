#include "platform/resource_text.h"

namespace qel {
namespace {

struct Entry {
    Resource resource;
    std::string_view text;
};

constexpr Entry kTexts[] = {
    {Resource::WallWithoutOrientation, "A wall has the invalid orientation %s."},
    {Resource::ConductanceTooHigh, "A building part conducts heat too well."},
    {Resource::HeatLayerMaterial, "*HEATLAYER*"},
    {Resource::InvalidOrientation, "A building part has an invalid orientation."},
    {Resource::AirBalanceFailed, "The air flows through the envelope could not be balanced."},
    {Resource::CalculationFailed, "The calculation of an hour failed."},
    {Resource::NoAgreement, "The zones do not agree after %d rounds."},
    {Resource::ClimateNotOpened, "The climate file cannot be opened."},
};

}  // namespace

std::string_view BuiltInText(Resource resource) {
    for (const Entry& entry : kTexts) {
        if (entry.resource == resource) return entry.text;
    }
    return {};
}

}  // namespace qel
