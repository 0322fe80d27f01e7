/*
 * Checks what WriteProjectFile leaves on disk: the new file, a backup of the one it replaces, and
 * nothing besides the old file after a failure. The tests compare the folder's whole list of
 * files, so a stray temporary file or backup is noticed too. The last test reads the file back to
 * compare its layers with those of the model that wrote it.
 */
#include <filesystem>

#include "other_mode.h"
#include "support/file_size_limit.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

class Writing : public OtherMode {
protected:
    // Directories are left out, which lets a test put one in the way without changing the list.
    // Order is that of the file system.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder.Path()).string());
        }
        return names;
    }
};

TEST_F(Writing, KeepsThePreviousFileBesideTheNewOne) {
    std::filesystem::create_directory(folder.Path("my.qel.files"));
    folder.Write("my.qel.files/House.qel", "previous");
    folder.Write("other.dat", "previous");
    // The backslash must work as a separator, and the ".qel" within the folder's name must not be
    // taken for the extension. other.dat is replaced without a backup, and new.QEL has no earlier
    // file to keep.
    for (const char* name : {"my.qel.files\\House.qel", "other.dat", "new.QEL"}) {
        EXPECT_TRUE(source->WriteProjectFile(folder.Path() + "/" + name));
    }
    EXPECT_THAT(Files(),
                UnorderedElementsAre("my.qel.files/House.qel", "my.qel.files/House.QELBU", "other.dat", "new.QEL"));
    EXPECT_EQ(folder.Read("my.qel.files/House.QELBU"), "previous");
    EXPECT_TRUE(folder.Read("my.qel.files/House.qel") == folder.Read("new.QEL"));
}

TEST_F(Writing, AFailureIsReportedAndLeavesTheOldFile) {
    const std::string path = folder.Write("a.qel", "previous");
    // A new model for each attempt, so that its one error record cannot stem from the attempt
    // before.
    const auto expectFailure = [&](const std::string& target) {
        model = NewModel();
        EXPECT_FALSE(model->WriteProjectFile(target));
        EXPECT_TRUE(model->m_errorFlag);
        EXPECT_EQ(model->m_errorText, target + " cannot be written. ");
        EXPECT_THAT(model->m_errorRecords, ElementsAre(Record(149, model->m_errorText)));
        EXPECT_THAT(Files(), ElementsAre("a.qel"));
        EXPECT_EQ(folder.Read("a.qel"), "previous");
    };
    const size_t size = LayOut(*source, 542).bytes.size();
    // Room for half the file, and for all but its last byte: even the smallest shortfall has to be
    // noticed.
    for (const size_t room : {size / 2, size - 1}) {
        const FileSizeLimit limit(room);
        expectFailure(path);
    }
    expectFailure(folder.Path("missing/a.qel"));

    // A directory under the backup's name blocks the backup, and then a.qel must not be replaced
    // either.
    std::filesystem::create_directory(folder.Path("a.QELBU"));
    expectFailure(path);
    expectFailure(folder.Path("a.QELBU"));
}

TEST_F(Writing, HeatLayersGoUnderTheStandardNameAndTheModelKeepsItsOwn) {
    source->m_mode = Mode::Core;
    source->m_heatLayerMaterialName = "pipes";
    // The second layer bears the heat layer's name and the third has a zero as its second value;
    // both come back as *HEATLAYER*.
    source->m_wallParts = {{.m_name = "floor", .m_layers = {{"eps", 0.2}, {"pipes", 0.01}, {"flat", 0}}}};
    ASSERT_TRUE(source->WriteProjectFile(folder.Path("a.qel")));
    ASSERT_TRUE(model->ReadProjectFile(folder.Path("a.qel")));

    const auto named = [](const char* name) { return Field(&CMaterialskikt::m_materialName, name); };
    EXPECT_THAT(model->m_wallParts.at(0).m_layers,
                ElementsAre(named("eps"), named("*HEATLAYER*"), named("*HEATLAYER*")));
    // The renaming must not reach the layers of the model that was written.
    EXPECT_THAT(source->m_wallParts[0].m_layers, ElementsAre(named("eps"), named("pipes"), named("flat")));
}

}  // namespace
}  // namespace qel::test
