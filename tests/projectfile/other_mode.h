#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/project_model.h"
#include "support/packed_layout.h"
#include "support/records.h"
#include "support/temp_folder.h"

namespace qel::test {

/// A catalogue folder, and models outside the core mode that use it. The country setting is put back afterwards.
class OtherMode : public testing::Test {
protected:
    ~OtherMode() override { CoreSettings() = {}; }

    std::unique_ptr<CQEL02Data> NewModel() const {
        auto made = std::make_unique<CQEL02Data>();
        made->m_mode = Mode::Batch;
        made->m_catalogFolder = folder.Path();
        return made;
    }

    /// Replaces `model` by a new one that has read these bytes.
    bool Read(std::string_view bytes) {
        model = NewModel();
        return model->ReadProjectFile(folder.Write("project.qel", bytes));
    }

    /// Replaces `model` by what is read from `source` laid out in that version.
    CQEL02Data& ReadAs(int version) {
        EXPECT_TRUE(Read(LayOut(*source, version, old).bytes)) << model->m_errorText;
        return *model;
    }

    TempFolder folder;
    std::unique_ptr<CQEL02Data> source = NewModel(), model = NewModel();
    OldFileExtras old;
};

inline std::string Int32(int value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace qel::test
