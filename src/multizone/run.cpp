/*
 * Carries a run from its file to its result and messages files, and turns exceptions into return
 * codes on the way. ReadCalculateAndWrite does the work in order and stops at the first failure;
 * Run then records the outcome and writes the messages whatever the code.
 */
#include "multizone/run.h"

#include <memory>
#include <new>
#include <string>

#include "multizone/blocks.h"
#include "platform/numbers.h"
#include "xmlinput/preprocessor.h"

namespace qel {
namespace {

QEL_ReturnCode ReadCalculateAndWrite(CBerakning& workspace, std::string_view runFile, CQEL02Data& model) {
    if (!CQELPreProcess(std::string(runFile), model).ReadZutData()) return QEL_RUN_FAILED;
    // A coupled run has already been handled block by block while its file was read, so only a
    // lone model is still to be checked and calculated.
    if (!model.m_calculatedByBlocks) {
        if (!model.CheckInput()) return QEL_INPUT_REJECTED;
        if (!CalculateAlone(workspace, model.m_firstDay, model.m_lastDay, model)) return QEL_RUN_FAILED;
    }
    WriteResultFile(model, model);
    return model.m_resultFileMissing ? QEL_RESULT_NOT_WRITTEN : QEL_OK;
}

template <class Step>
QEL_ReturnCode ExceptionsAsCodes(Step step) noexcept {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return QEL_OUT_OF_MEMORY;
    } catch (...) {
        return QEL_INTERNAL_ERROR;
    }
}

/// Gives a record to the failures that could not make their own.
void RecordUnexplainedFailure(ErrorList& errors, QEL_ReturnCode code) {
    if (code == QEL_OUT_OF_MEMORY) {
        errors.AddMessage("Out of memory");
    } else if (code == QEL_INTERNAL_ERROR) {
        errors.AddMessage("Internal error");
    } else if (code != QEL_OK && errors.m_errorRecords.empty()) {
        errors.AddMessage("The run failed with code " + FormatInt(code));
    }
}

}  // namespace

QEL_ReturnCode Run(CBerakning& workspace, std::string_view runFile) noexcept {
    return ExceptionsAsCodes([&] {
        const auto model = std::make_unique<CQEL02Data>();
        // The inner guard ends here so that the model, with its error list, outlives an exception
        // and can still be written out. The outer one covers creating the model and writing the
        // messages.
        const QEL_ReturnCode code =
            ExceptionsAsCodes([&] { return ReadCalculateAndWrite(workspace, runFile, *model); });
        RecordUnexplainedFailure(*model, code);
        WriteMessages(*model);
        return code;
    });
}

}  // namespace qel
