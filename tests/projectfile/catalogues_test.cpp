/*
 * Writes small catalogue files into the test folder, lets a model read them and checks the lists
 * it fills, its error flag and its error records. The refrigerant and hour set tests share one
 * well-formed record each and append a broken one, which shows that a fault costs only the record
 * it stands in. The last test needs no file: it checks the names a model sets up by itself.
 */
#include "other_mode.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Catalogues = OtherMode;

// Two condensing temperatures, one evaporating, and two ratings in falling order.
const std::string kRefrigerant =
    "\tR407C \n2\t\n30\t50,5\n1\n-10\n2\n"
    "0,8\n1\t2\n3\t4\n5\t6\n7\t8\n"
    "0,6\n11\t12\n13\t14\n15\t16\n17\t18\tspare\n";

// One period on Monday, and Tuesday marked as its copy.
const std::string kHourSet =
    " office \n0\n0\n1\n"
    "1\n10,5\n20\n17\n52\n8\n2\n work \nday rate\n"
    "1\n4\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";

// The first number is the count of rows to use. In the first case it is 2, so the row for 90 is
// left out, and text after the second number of a row is ignored. Decimals need a point here:
// "0,4" as a factor gives 0, and "0,5" as an angle makes its row faulty. A count of 2000000000
// must end at the missing second row, with the first one kept.
TEST_F(Catalogues, WindFormFactorsAreReadUpToAFaultyLine) {
    const struct {
        const char* text;
        std::vector<double> anglesAndFactors;
        bool faulty;
    } cases[] = {
        {"2\r\n0 0.4\r\n 45\t-1e-1 note\r\n90 1\r\n", {0, 0.4, 45, -0.1}, false},
        {"1\n0 0,4\n", {0, 0}, false},
        {"0\n0 1\n", {}, false},
        {"2\n0 1\n0,5 0.4\n", {0, 1}, true},
        {"2000000000\n0 1\n", {0, 1}, true},
    };
    for (const auto& [text, expected, faulty] : cases) {
        folder.Write("vindformfakt.QLD", text);
        model = NewModel();
        // Six entries are there beforehand, so the case with count 0 passes only if reading
        // replaces the list instead of adding to it.
        model->m_windFormFactors.resize(6);
        model->ReadWindFormFactors();
        std::vector<double> found;
        for (const auto& entry : model->m_windFormFactors) found.insert(found.end(), {entry.m_angle, entry.m_factor});
        EXPECT_EQ(found, expected) << text;
        EXPECT_EQ(model->m_errorFlag, faulty) << text;
        EXPECT_EQ(model->HasError(MessageCode::FreeText), faulty) << text;
    }
}

// Each rating is followed by four tables of one evaporating row and two condensing columns. The
// file gives 0,8 before 0,6, yet index 0 must hold 0.6 together with its own tables, 11 to 18.
TEST_F(Catalogues, RefrigerantsGetTheirTablesInOrderOfRating) {
    folder.Write("Coldmedia_ver3.qld", "FILTYP1\n1\n" + kRefrigerant);
    model->ReadColdMediaCatalogue();
    ASSERT_EQ(model->m_refrigerants.size(), 1);
    const CColdmediadata1& media = model->m_refrigerants[0];
    EXPECT_EQ(media.m_name, "R407C");
    EXPECT_EQ(media.m_condenserAxis[1], 50.5);
    EXPECT_EQ(media.m_evaporationAxis[0], -10);
    ASSERT_EQ(media.m_ratings.size(), 2);
    const CColdmediadata2& low = media.m_ratings[0];
    EXPECT_THAT((std::array{low.m_rating, low.m_condenserQ[0][1], low.m_compressorQ[0][1], low.m_hotGasT[0][0],
                            low.m_hotGasQ[0][1]}),
                ElementsAre(0.6, 12, 14, 15, 18));
    EXPECT_FALSE(model->m_errorFlag);
}

TEST_F(Catalogues, AFaultyRefrigerantIsDroppedAndReported) {
    const std::pair<std::string, int> cases[] = {
        {"", 19},
        {"wide\n10\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n1\n0\n0\n", 20},
        {"short row\n3\n1\t2\t\n1\n0\n0\n", 21},
        {"endless\n0\n\n0\n\n2000000000\n", 25},
    };
    for (const auto& [second, line] : cases) {
        folder.Write("Coldmedia_ver3.qld", "FILTYP1\n2\n" + kRefrigerant + second);
        model = NewModel();
        model->ReadColdMediaCatalogue();
        EXPECT_EQ(model->m_refrigerants.size(), 1);
        EXPECT_TRUE(model->m_errorFlag);
        EXPECT_EQ(Describe(model->m_errorRecords),
                  "149(Error in file: Coldmedia_ver3.qld, line " + std::to_string(line) + ")");
    }
}

TEST_F(Catalogues, HourSetsComeFromTheFileOfTheCountry) {
    folder.Write("HourSet.qld", "filtyp1 1\n" + kHourSet);
    model->ReadHourSetCatalogue();
    EXPECT_THAT(model->m_hourSets, IsEmpty());
    EXPECT_FALSE(model->m_errorFlag);

    // The second set announces 2000000000 periods and then ends. It must be dropped and flagged
    // without harm to the complete set before it.
    folder.Write("HourSet_NOR.qld", "FILTYP1 2\n" + kHourSet + "unfinished\n0\n0\n2000000000\n");
    model->SetCodeVersion(47);
    model->ReadHourSetCatalogue();
    EXPECT_TRUE(model->m_errorFlag);
    ASSERT_EQ(model->m_hourSets.size(), 1);
    const CDriftData& office = model->m_hourSets[0];
    const CDrifttidsData& period = office.m_days[0].at(0);
    EXPECT_THAT((std::array{office.m_name, period.m_caseName, period.m_tariffName}),
                ElementsAre("office", "work", "day rate"));
    EXPECT_THAT((std::array{office.m_dayValueA[1], office.m_dayValueB[1], period.m_startHour, period.m_endHour,
                            period.m_firstWeek, period.m_lastWeek}),
                ElementsAre(1, 4, 8, 17, 2, 52));
    EXPECT_TRUE(period.m_wholeYear);
    EXPECT_EQ(period.m_exhaustFlow, 10.5);
    EXPECT_EQ(period.m_supplyFlow, 20);
}

// An absent file is no error, and entries already in the lists stay.
TEST_F(Catalogues, AMissingFileLeavesItsListAlone) {
    model->m_windFormFactors.resize(1);
    model->m_refrigerants.resize(1);
    model->m_hourSets.resize(1);
    model->ReadWindFormFactors();
    model->ReadColdMediaCatalogue();
    model->ReadHourSetCatalogue();
    EXPECT_EQ(model->m_windFormFactors.size() + model->m_refrigerants.size() + model->m_hourSets.size(), 3);
    EXPECT_THAT(model->m_errorRecords, IsEmpty());
}

// The codes from -4 to 39 without 0 and 19 are 42, the size of the table. Neighbouring zones count
// from 0 in the code but from 1 in the text, so 19 becomes "ZONE 20".
TEST_F(Catalogues, EveryBoundaryTypeGetsAWordOfItsOwn) {
    model->CreateDefaultFormFactors();
    ASSERT_EQ(model->m_typeTable.size(), 42);
    for (int code = -4; code <= 39; ++code) {
        if (code == 0 || code == 19) continue;
        EXPECT_EQ(model->TypeIdFromName(model->TypeNameFromId(BoundaryType{code})), BoundaryType{code});
    }
    EXPECT_EQ(model->TypeNameFromId(NeighbourBoundary(19)), "ZONE 20");
    EXPECT_EQ(model->m_heatLayerMaterialName, "*HEATLAYER*");
    EXPECT_EQ(model->m_weekdayNames.at(6), "Sunday");
}

}  // namespace
}  // namespace qel::test
