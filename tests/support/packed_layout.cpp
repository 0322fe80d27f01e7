/*
 * Lays a model out as the bytes of a binary project file of a chosen version, and can first give
 * the fields values that tell them apart. Both jobs run the same walk, WholeFile, whose section
 * functions name the fields in file order; a flag bit in the Layout decides whether a field is
 * assigned before it is written. A Row carries the version condition of the fields chained to it
 * and appends them to the shared LaidOutFile, together with the offsets of counts and notes of the
 * values to be kept. For numbered fields, NumberFields has to run before LayOut with the same
 * version and extras, as the version decides which fields exist.
 */
#include "support/packed_layout.h"

#include <bit>
#include <optional>
#include <type_traits>

namespace qel::test {
namespace {

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

/// Walks the fields of a file: lays a model's values out, or first gives each of them a value of its own.
class Layout {
public:
    /// Fields that are in the file, or not, together.
    class Row {
    public:
        // Copies the layout's kept state, so KeptFrom narrows this row alone and the next row
        // starts afresh.
        Row(Layout& layout, bool present, int line)
            : m_layout(layout), m_present(present), m_line(line), m_kept(layout.m_kept) {}

        /// Reading a file from before that version changes or drops what follows.
        Row& KeptFrom(int version) {
            // Affects the notes and not the bytes: the field is still written. It holds for the
            // rest of the chain only, so values named before the call are noted regardless. As it
            // can only add a condition, it never switches notes back on inside a record that List
            // has excluded.
            m_kept = m_kept && m_layout.m_version >= version;
            return *this;
        }

        // Stores each value in 4 bytes, in the order of the arguments, which the comma fold
        // guarantees. A plain int is numbered with a serial. Other types, such as bool and enums,
        // get 0 or 1, because as a bool every serial would turn into the same true.
        template <class... Values>
        Row& I32(Values&... values) {
            return (Number<std::int32_t>(values, !std::is_same_v<Values, int>), ...);
        }

        /// Ints that may not be large.
        Row& Small(auto&... values) { return (Number<std::int32_t>(values, true), ...); }
        Row& F64(auto&... values) { return (Number<double>(values, false), ...); }
        Row& Counted(auto&... texts) { return (OneText(0, texts), ...); }
        // From version 531 on the width is ignored and the text is counted. With a width of 20,
        // "wall" takes 20 bytes in version 530, and 4 + 4 = 8 bytes in version 531.
        Row& Text(size_t width, auto&... texts) { return (OneText(m_layout.m_version < 531 ? width : 0, texts), ...); }
        // The variant decides here, not the version alone: "520_B" counts its block names although
        // its version lies below 531.
        Row& BlockName(std::string& name) {
            return m_layout.m_old.variant == "520_B" ? Counted(name) : Text(200, name);
        }
        Row& Zeros(size_t size) { return Raw(std::string(size, '\0')); }

        // Cuts a longer text and pads a shorter one with zero bytes. A text that fills the whole
        // width has no zero at its end.
        Row& Fixed(size_t width, std::string text) {
            text.resize(width);
            return Raw(text);
        }

        // Writes the number of records and then each record through `describe`, which makes rows
        // of its own on the same layout. An empty list is just a count of 0. If the row is absent,
        // neither count nor records are written, and numbering leaves the list as it is.
        template <class Record, class Describe>
        Row& List(std::vector<Record>& records, Describe describe) {
            if (!m_present) return *this;
            // While numbering, each list gets exactly one record, so that the fields of its record
            // type occur in the file even if the model had none.
            if (m_layout.m_flagBit) records.resize(1);
            Count(records.size());
            const bool outer = m_layout.m_kept;
            for (Record& record : records) {
                // Only the first record is noted, and only if this row is kept. Rows made in
                // `describe` copy this state, so it also reaches nested lists: nothing inside a
                // second record is noted.
                m_layout.m_kept = m_kept && &record == records.data();
                describe(m_layout, record);
            }
            // Without this, the rows after the list would inherit the state of its last record.
            m_layout.m_kept = outer;
            return *this;
        }

        // Copies the object at its own size, so the type of the argument decides the width: a
        // plain 1 takes 4 bytes and a double 8. Nothing that goes through here directly is
        // numbered or noted.
        template <class Stored>
        Row& Value(Stored value) {
            return Raw({reinterpret_cast<const char*>(&value), sizeof value});
        }

        Row& Count(size_t count) {
            // The offset must be taken before the count is appended, so that it points at the
            // count's first byte. Lengths of counted texts are recorded along with list sizes. The
            // check keeps out offsets of counts that are not written.
            if (m_present) m_layout.m_file.countOffsets.push_back(m_layout.m_file.bytes.size());
            return Value(static_cast<std::int32_t>(count));
        }

        Row& Raw(std::string_view bytes) {
            if (m_present) m_layout.m_file.bytes += bytes;
            return *this;
        }

    private:
        // Absent fields return before the counters move, so they keep their values and use up no
        // serial. Present ones are converted to the stored type both for the note and for the
        // bytes, so that the two agree.
        template <class Stored, class Member>
        Row& Number(Member& member, bool zeroOrOne) {
            if (!m_present) return *this;
            if (const auto bit = m_layout.m_flagBit) {
                // Serials differ for each assignment, but a flag has only two values. With bit 0
                // the flags get 1, 0, 1, 0 in file order, with bit 1 they get 0, 1, 1, 0. The
                // first and the third agree in the one pass and differ in the other, so passes
                // with several bits tell flags apart.
                member = static_cast<Member>(zeroOrOne ? (++m_layout.m_flags >> *bit) & 1 : ++m_layout.m_serial);
            }
            Note(std::to_string(static_cast<Stored>(member)));
            return Value(static_cast<Stored>(member));
        }

        /// A width of 0 stands for a counted text.
        Row& OneText(size_t width, std::string& text) {
            if (!m_present) return *this;
            if (m_layout.m_flagBit) text = "t" + std::to_string(++m_layout.m_serial);
            // Notes the whole text even where Fixed then cuts it. Numbered texts such as "t101"
            // are short enough for the narrowest width used below, 10.
            Note(text);
            return width > 0 ? Fixed(width, text) : Count(text.size()).Raw(text);
        }

        void Note(const std::string& value) {
            // A double is noted with six decimals, such as "101.000000", an int as "101" and a
            // text as "t101", each after the line of its row.
            if (m_kept) m_layout.m_file.keptValues.push_back("line " + std::to_string(m_line) + ": " + value);
        }

        Layout& m_layout;
        bool m_present;
        int m_line;
        bool m_kept;
    };

    Layout(int version, const OldFileExtras& old, std::optional<int> flagBit)
        : m_version(version), m_old(old), m_flagBit(flagBit) {}

    // The default argument is evaluated where the call stands, so a note carries the line of the
    // row in the section functions below and leads straight to the field. The functions that
    // follow do the same.
    Row All(int line = __builtin_LINE()) { return {*this, true, line}; }
    Row From(int version, int line = __builtin_LINE()) { return {*this, m_version >= version, line}; }
    Row Before(int version, int line = __builtin_LINE()) { return {*this, m_version < version, line}; }
    // Both ends belong to the range, so Between(506, 527) and From(528) meet without a gap or an
    // overlap.
    Row Between(int first, int last, int line = __builtin_LINE()) {
        return {*this, m_version >= first && m_version <= last, line};
    }

    // Tells whether the section exists in this version. The tag itself is written from 515 on
    // only; in older files the section follows the previous one without a mark.
    bool Section(std::string_view tag, int firstVersion = 0) {
        if (m_version >= firstVersion) From(515).Raw(tag);
        return m_version >= firstVersion;
    }

    // Hands out one keyword for each placement in file order, and an empty one when they run out,
    // which becomes 20 zero bytes.
    std::string Keyword() { return m_placements < m_old.keywords.size() ? m_old.keywords[m_placements++] : ""; }
    int Version() const { return m_version; }
    LaidOutFile& File() { return m_file; }

private:
    int m_version;
    // Refers to the extras given to the constructor, which must outlive the layout. While
    // numbering, they are the same object that the walk changes.
    const OldFileExtras& m_old;
    std::optional<int> m_flagBit;  ///< set while the fields are given values
    // The first serial is 101, which keeps numbered values clear of the 0 and 1 that flags get.
    int m_serial = 100, m_flags = 0;
    size_t m_placements = 0;
    bool m_kept = true;
    LaidOutFile m_file;
};

void TitleSection(Layout& f, CQEL02Data& r) {
    f.All().Text(35, r.m_buildingName);
    f.All().Text(31, r.m_description);
    // The switch to a counted text comes at 413 for this field, long before Text makes it at 531,
    // so it needs two rows of its own.
    f.Before(413).Text(256, r.m_titleText2);
    f.From(413).Counted(r.m_titleText2);
    f.All().Text(10, r.m_titleText1);
    f.All().Text(12, r.m_titleDate);
}

void Carrier(Layout& f, CEnergiVare& r) {
    f.All().Text(20, r.m_name).F64(r.m_maxPower).F64(r.m_efficiency);
}

void GenericSection(Layout& f, CQEL02Data& r) {
    f.All().Text(40, r.m_climateName);
    f.All().F64(r.m_buildingRotation);
    f.All().I32(r.m_summaryVariant);
    f.All().I32(r.m_apartments);
    f.From(410).I32(r.m_genericInt13);
    f.All().F64(r.m_buildingVolume);
    f.All().F64(r.m_heatedArea);
    f.All().I32(r.m_genericInt14);
    f.All().F64(r.m_solarReflection);
    f.From(524).F64(r.m_externalSurfaceCoefficient, r.m_internalSurfaceCoefficient, r.m_processToHeat);
    f.From(542).F64(r.m_externalEmissivity);
    // One speed for all directions, 8 bytes, gives way to eight speeds, 64 bytes, in the same
    // place.
    f.Before(506).F64(r.m_windVelocity);
    f.From(506).F64(r.m_windVelocityByDirection[0], r.m_windVelocityByDirection[1], r.m_windVelocityByDirection[2],
                    r.m_windVelocityByDirection[3], r.m_windVelocityByDirection[4], r.m_windVelocityByDirection[5],
                    r.m_windVelocityByDirection[6], r.m_windVelocityByDirection[7]);
    f.All().F64(r.m_horizonAngles[0], r.m_horizonAngles[1], r.m_horizonAngles[2], r.m_horizonAngles[3],
                r.m_horizonAngles[4], r.m_horizonAngles[5], r.m_horizonAngles[6], r.m_horizonAngles[7]);
    f.All().I32(r.m_soilType);
    f.All().I32(r.m_genericInts4[0]);
    f.All().I32(r.m_detailedSolarPanel);
    f.All().KeptFrom(413).F64(r.m_airPressure);
    f.All().F64(r.m_heaterPumpPower);
    f.From(506).I32(r.m_useFixedWindDirection).F64(r.m_fixedWindDirection);
    // The two days are noted in all versions, the sensor only from 540, although its 4 bytes are
    // always there.
    f.All().I32(r.m_firstDay, r.m_lastDay).KeptFrom(540).I32(r.m_heaterControlSensor);
    // The indices are out of sequence because the arguments follow the file. Sorting them would
    // put values into the wrong places without changing the size.
    f.All().I32(r.m_genericInts1[2], r.m_genericInts1[3], r.m_genericInts1[4], r.m_genericInts1[5], r.m_genericInts1[6],
                r.m_genericInts1[7], r.m_genericInts1[8], r.m_genericInts1[9], r.m_genericInts1[10],
                r.m_genericInts1[11], r.m_genericInts1[12], r.m_genericInts1[0], r.m_genericInts1[24],
                r.m_genericInts1[13]);
    // One member fills three places in a row. If numbering gives it 150, 151 and 152, the last one
    // stays, and LayOut then writes and notes 152 three times.
    f.From(304).I32(r.m_genericInts1[1], r.m_genericInts1[18], r.m_genericInts1[18], r.m_genericInts1[18],
                    r.m_genericInts2[15]);
    f.All().I32(r.m_genericInts1[14], r.m_genericInts1[15], r.m_genericInts1[16]);
    f.From(212).I32(r.m_genericInts1[17]);
    f.From(513).I32(r.m_genericInts2[5], r.m_genericInts2[2], r.m_genericInts2[13], r.m_genericInts2[7],
                    r.m_genericInts2[11], r.m_genericInts2[14], r.m_genericInts2[9], r.m_genericInts2[10],
                    r.m_genericInts2[17], r.m_genericInts2[16], r.m_genericInts2[6], r.m_genericInts2[12],
                    r.m_genericInts2[1], r.m_genericInts2[8], r.m_genericInts2[4], r.m_genericInts2[3],
                    r.m_genericInts2[0]);
    f.All().I32(r.m_genericFlags[3], r.m_genericFlags[2], r.m_genericFlags[4], r.m_genericFlags[9],
                r.m_genericFlags[11], r.m_genericFlags[8], r.m_genericFlags[10], r.m_genericFlags[0],
                r.m_genericFlags[1], r.m_genericFlags[14], r.m_genericFlags[16], r.m_genericFlags[13],
                r.m_genericFlags[15], r.m_genericFlags[6], r.m_genericFlags[7], r.m_genericFlags[12],
                r.m_genericFlags[18]);
    f.From(516).I32(r.m_genericFlags[19]);
    f.From(414).I32(r.m_genericFlags[17], r.m_genericFlags[5]);
    f.From(508).I32(r.m_genericFlags[20], r.m_genericFlags[21], r.m_genericFlags[22], r.m_genericFlags[23]);
    // A field that came with 532 stands between two groups that came with 508. The rows follow the
    // place in the file, so they must not be sorted by version.
    f.From(532).I32(r.m_genericFlags[24]);
    f.From(508).I32(r.m_genericFlags[25], r.m_genericFlags[26], r.m_genericFlags[27], r.m_genericFlags[28],
                    r.m_genericFlags[29], r.m_genericFlags[30], r.m_genericFlags[31], r.m_genericFlags[32],
                    r.m_genericFlags[33], r.m_genericFlags[34], r.m_genericFlags[35], r.m_genericFlags[36],
                    r.m_genericFlags[37], r.m_genericFlags[38], r.m_genericFlags[39], r.m_genericFlags[40]);
    f.All().I32(r.m_genericInt15);
    // One place in the file belongs to either of two members, depending on the country. The
    // country has to be set before numbering, which leaves it alone because it is written through
    // Value; so both passes choose the same member.
    f.All().I32(r.m_countryCode == Country::Norway ? r.m_genericInt16 : r.m_genericInt6);
    f.From(535).I32(r.m_genericInt17);
    // The list came with 414, as did the row after it; older files go straight on to the fields
    // from 503 and later, which they do not have either.
    f.From(414).List(r.m_energyCarriers, Carrier);
    f.From(414).I32(r.m_genericInt12, r.m_genericInt10, r.m_genericInt7);
    f.From(503).I32(r.m_genericInt8, r.m_genericInt9);
    f.From(504).I32(r.m_genericInt11, r.m_genericInts4[1], r.m_genericInt30);
    f.From(507)
        .F64(r.m_genericTemperature1, r.m_genericTemperature2, r.m_genericValue2)
        .I32(r.m_genericInt18, r.m_genericInt19);
    f.From(508).F64(r.m_genericValue3);
    f.From(539).Counted(r.m_genericText1);
    f.From(539).F64(r.m_genericValue4, r.m_genericValue5, r.m_genericValue6).I32(r.m_genericInt20, r.m_xmlInput);
    f.From(540).I32(r.m_genericInt21, r.m_genericInt22, r.m_genericInt23, r.m_genericInt24).F64(r.m_genericValue7);
}

void Placement(Layout& f, CByggtekData& r) {
    f.All().Text(20, r.m_name);
    f.All().Text(20, r.m_partName);
    // Stands in the file in every version, but it is neither numbered nor noted, as it comes from
    // the extras and not from the model. The boundary type as a number joins it from 413.
    f.All().Fixed(20, f.Keyword());
    f.All().F64(r.m_area, r.m_highestLevel, r.m_lowestLevel, r.m_heatLayerShare, r.m_boundaryTemperature,
                r.m_groundLayer);
    f.From(413).I32(r.m_boundaryType);
    f.All().Zeros(8);
    f.From(510).F64(r.m_rotate, r.m_tilt);
}

void Period(Layout& f, CDrifttidsData& r) {
    f.All().Text(20, r.m_caseName);
    f.From(532).Counted(r.m_tariffName);
    f.All().I32(r.m_spareValue[1], r.m_spareValue[0], r.m_wholeYear);
    f.All().F64(r.m_exhaustFlow, r.m_supplyFlow);
    // The ends come before the starts here, and also in the older period records below.
    f.All().I32(r.m_lastDay, r.m_endHour, r.m_lastWeek, r.m_firstDay, r.m_startHour, r.m_firstWeek);
}

void HourSet(Layout& f, CDriftData& r) {
    f.All().Text(20, r.m_name);
    // Each day's two marks are followed at once by that day's periods. The older layouts below
    // place the marks of all days before the first period.
    for (int d = 0; d < 7; ++d) f.All().I32(r.m_dayValueA[d], r.m_dayValueB[d]).List(r.m_days[d], Period);
}

void OldOperationTime(Layout& f, CDrifttidsData& r) {
    f.All().Text(20, r.m_caseName).I32(r.m_lastDay, r.m_endHour, r.m_firstDay, r.m_startHour);
}

void OldOperationPeriod(Layout& f, CDrifttidsData& r) {
    f.All().Text(20, r.m_caseName).I32(r.m_lastWeek, r.m_endHour, r.m_firstWeek, r.m_startHour, r.m_wholeYear);
}

// The ways of storing operation times overlap. Versions before 530 have the three lists of times,
// those from 506 to 527 also one unnamed hour set from the extras, and those from 528 a list of
// named hour sets. Versions 528 and 529 thus contain both the new list and the three old ones.
void OperationSection(Layout& f, CQEL02Data& r, OldFileExtras& old) {
    f.From(528).List(r.m_hourSets, HourSet);
    f.Before(530).I32(r.m_legacyOperationInt1, r.m_legacyOperationInt2);
    for (auto* times : {&r.m_operationTimesWeekday, &r.m_operationTimesSaturday, &r.m_operationTimesSunday}) {
        f.Before(530).List(*times, OldOperationTime);
    }
    f.Between(506, 527).I32(r.m_operationScheduleFlag);
    // All marks of the first kind come before those of the second, unlike in HourSet, where they
    // alternate day by day.
    for (int& mark : old.hourSet.m_dayValueA) f.Between(506, 527).I32(mark);
    for (int& mark : old.hourSet.m_dayValueB) f.Between(506, 527).I32(mark);
    // No version from 506 to 527 reaches 530, so these two are written here but never noted.
    f.Between(506, 527).KeptFrom(530).I32(r.m_scheduleYear, r.m_firstWeekday);
    for (auto& day : old.hourSet.m_days) f.Between(506, 527).List(day, OldOperationPeriod);
    f.From(528).Text(20, r.m_operationScheduleName);
    // The flag is noted from 528, but the year and the weekday only from 530, since KeptFrom
    // affects just what follows it.
    f.From(528).I32(r.m_operationScheduleFlag).KeptFrom(530).I32(r.m_scheduleYear, r.m_firstWeekday);
}

void HeatingCoolingSection(Layout& f, CQEL02Data& r) {
    f.All().I32(r.m_heatPumpSelectionInt, r.m_heatingCoolingInt1);
    // Two doubles stand here in every version, so the size does not change at 512, only the
    // members that they belong to.
    f.Before(512).F64(r.m_heatPumpCondenserPower1, r.m_heatPumpCondenserPower2);
    f.From(512).F64(r.m_heaterIndoorPowerHigh, r.m_heaterIndoorPowerLow);
    f.All().F64(r.m_heatPumpCop1, r.m_heatPumpCop2);
    f.All().I32(r.m_heatPumpForVentilation, r.m_heatPumpForRoom, r.m_heatPumpForHotWater);
    f.All().F64(r.m_hotWaterRecoveryEfficiency);
    f.All().KeptFrom(518).I32(r.m_solarForVentilation);
    f.All().I32(r.m_solarForRoom, r.m_solarForHotWater);
    // The last value belongs to the cooling and not to the collector; it shares the row because it
    // stands next to the others and is kept from the same version.
    f.All().KeptFrom(305).F64(r.m_solarCollectorArea, r.m_solarAbsorption, r.m_solarLossCoefficient1,
                              r.m_solarLossCoefficient2, r.m_coolingCopLow);
    f.From(411).F64(r.m_coolingCopHigh, r.m_coolingTemperatureLow, r.m_coolingTemperatureHigh,
                    r.m_freeCoolingTemperature);
    f.From(412).I32(r.m_coolerType);
    f.All().F64(r.m_solarCollectorRotation, r.m_coolingPumpQuota, r.m_solarCollectorTilt);
    f.From(515).F64(r.m_solarCollectorHorizonAngle);
    f.All().F64(r.m_solarTankVolume, r.m_solarWorkTempLow, r.m_solarWorkTempHigh);
    f.All().I32(r.m_heatingCoolingInt2);
    f.All().F64(r.m_coolingMaxRelativeHumidity, r.m_solarPumpQuota, r.m_heaterPumpQuota, r.m_heatPumpValue,
                r.m_heatPumpAirTemp1, r.m_heatPumpAirTemp2, r.m_heatPumpStopTemp);
    f.From(302).Counted(r.m_chosenCoolingMachineName);
    f.All().F64(r.m_designCoolingMax, r.m_designHeatingMin, r.m_heatPumpCopHotWater1);
    f.From(411).F64(r.m_heatPumpCopHotWater2);
    f.From(308).I32(r.m_coolerExhaustAirRecovery);
    f.From(413).F64(r.m_heaterSupplyTempHigh, r.m_heaterSupplyTempLow, r.m_heaterDrainTempHigh, r.m_heaterDrainTempLow,
                    r.m_heaterOutsideTempLow, r.m_heaterOutsideTempHigh, r.m_coldWaterTemperature,
                    r.m_hotWaterTemperature);
    f.From(415).F64(r.m_solarTankHeatLoss);
    f.From(502).I32(r.m_heaterConstrainPower).F64(r.m_heaterPowerConstraint);
    f.From(506).I32(r.m_coolerConstrainPower).F64(r.m_coolerPowerConstraint);
    f.From(521).I32(r.m_fuelHeaterUsed).F64(r.m_fuelHeaterPower, r.m_fuelHeaterEfficiency);
    f.From(522).F64(r.m_fuelHeaterCirculationFanPower);
    // Came later than its neighbours but stands between them, which is why the row from 522 is
    // split in two.
    f.From(538).F64(r.m_fuelHeaterCirculationFanPowerCont);
    f.From(522).F64(r.m_fuelHeaterDraftFanPower);
    f.From(528).F64(r.m_hotWaterInternalLoss, r.m_hotWaterExternalLoss);
}

void HeatPumpUnit(Layout& f, CHeatpumpData1& r) {
    f.All().Text(20, r.m_name).F64(r.m_effectShare).Zeros(72);
}

void HeatPumpType(Layout& f, CHeatpumpData2& r) {
    f.All().Text(20, r.m_name);
    f.All().Text(20, r.m_media);
    // The axis counts go through Small because a serial above 100 would exceed the number of
    // points that an axis has room for. They are ints, so I32 would give them serials.
    f.All()
        .I32(r.m_includePumpsAndFans, r.m_heatGasExchangerToHotWater, r.m_servesHeating, r.m_servesHotWater,
             r.m_typeInt1, r.m_variableSpeed, r.m_energySource)
        .Small(r.m_sinkAxis.m_count, r.m_sourceAxis.m_count)
        .I32(r.m_standard, r.m_priority, r.m_valid);
    f.From(517).I32(r.m_quotasGiven);
    f.All().F64(r.m_heatingOutput, r.m_designPower, r.m_designHeatOutput, r.m_cop, r.m_circulationFanQuota,
                r.m_coldCarrierPumpQuota, r.m_designRating, r.m_condenserConductance, r.m_heatCarrierPumpQuota,
                r.m_outdoorPumpLossCoefficient, r.m_speedMin);
    f.From(518).F64(r.m_speedMax);
    f.From(519).F64(r.m_evaporatorOffset);
    f.All().F64(r.m_ratedPower);
    // The tables are stored in full, whatever the axis counts say. A point is two temperatures
    // followed by its row of five tables: 6 x (2 + 6 x 5) = 192 doubles before version 516, and 9
    // x (2 + 9 x 5) = 423 from then on.
    const int points = f.Version() >= 516 ? 9 : 6;
    for (int i = 0; i < points; ++i) {
        f.All().F64(r.m_sinkAxis.m_temperatures[i], r.m_sourceAxis.m_temperatures[i]);
        for (int j = 0; j < points; ++j) {
            f.All().F64(r.m_hotGasTemperatureTable[i][j], r.m_hotGasTable[i][j], r.m_evaporatorTable[i][j],
                        r.m_compressorTable[i][j], r.m_condenserTable[i][j]);
        }
    }
    f.All().F64(r.m_coldSideTemperature, r.m_designCondensingTemperature, r.m_condenserTemperatureDifference,
                r.m_evaporatorTemperatureDifference);
    f.From(517).F64(r.m_sourceTemperatureDrop);
    f.All().F64(r.m_designEvaporatingTemperature, r.m_warmSideMaxTemperature, r.m_coldSideMinTemperature,
                r.m_warmSideTemperature);
    f.From(514).F64(r.m_designAirFlow);
}

void HeatPumpSection(Layout& f, CQEL02Data& r) {
    // The same list is in the file on both sides of 512, but before that version its values are
    // not noted, as none of these versions reaches the limit. The two ranges exclude each other,
    // so it is written once.
    f.Between(503, 511).KeptFrom(512).List(r.m_heatPumpUnits, HeatPumpUnit);
    f.From(512).List(r.m_heatPumpUnits, HeatPumpUnit);
    f.From(512).List(r.m_heatPumpTypes, HeatPumpType);
    f.From(512).F64(r.m_waterRadiatorShare);
    f.From(512).Text(20, r.m_chosenHeatPumpName);
    f.From(512)
        .F64(r.m_heatPumpPlantValue2)
        .I32(r.m_heatPumpPlantInt, r.m_heatPumpPlantFlag)
        .F64(r.m_heatPumpPlantValue);
}

void CoolingMachine(Layout& f, CCoolingequipmentData& r) {
    f.All().Text(20, r.m_name);
    f.All().Text(20, r.m_media);
    f.All().I32(r.m_includePumpsAndFans, r.m_variableSpeed);
    f.All().F64(r.m_circulationFanFlow, r.m_byPassFactor, r.m_coolingOutput, r.m_cop, r.m_condensorTemperatureDiff,
                r.m_evaporatorTemperatureDiff, r.m_circulationFanPower, r.m_condensorFanPower, r.m_coldCarrierPumpPower,
                r.m_heatCarrierPumpPower, r.m_warmSideMaxTemperature, r.m_machineValue2, r.m_coldSideMinTemperature,
                r.m_machineValue1, r.m_partLoadCoefficient, r.m_ratedPower, r.m_coldSideTemperature,
                r.m_warmSideTemperature);
    f.All().I32(r.m_valid, r.m_supplyAirCoil);
    f.All().Zeros(24);
}

void Collector(Layout& f, CSolarCollectData& r) {
    f.All().Text(20, r.m_name);
    // The target with bit 1 comes before the one with bit 0.
    f.All().I32(r.m_targetBit1, r.m_targetBit0);
    f.All().F64(r.m_absorptionCoefficient, r.m_accumulatorHeatLoss, r.m_accumulatorVolume, r.m_lossCoefficientHigh,
                r.m_lossCoefficientLow, r.m_workTemperatureHigh, r.m_workTemperatureLow,
                r.m_circulationPumpElectricityQuota);
    f.All().I32(r.m_model).Zeros(4);
    f.All().Zeros(24);
}

void OldEconomyPeriod(Layout& f, CEkonomiData& r) {
    f.All().Text(20, r.m_name).I32(r.m_lastDay, r.m_lastHour, r.m_firstDay, r.m_firstHour);
}

// Before 530 the section holds two flags and three lists of periods, and from 530 only the name of
// a schedule. The lists are stored from the third to the first.
void EconomySection(Layout& f, CQEL02Data& r) {
    f.Before(530).I32(r.m_economySaturdayAsWeekday, r.m_economySundayAsSaturday);
    for (auto* periods : {&r.m_economyData3, &r.m_economyData2, &r.m_economyData1}) {
        f.Before(530).List(*periods, OldEconomyPeriod);
    }
    f.From(530).Text(20, r.m_economyScheduleName);
}

void AggregatePeriod(Layout& f, CVentDriftData& r) {
    f.All().F64(r.m_value1, r.m_value2).I32(r.m_lastDay, r.m_lastHour, r.m_firstDay, r.m_firstHour);
}

void Aggregate(Layout& f, CVentAggrData& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_lowestSupplyTemp, r.m_exhaustFanPressure, r.m_supplyFanPressure, r.m_exhaustFanEfficiency,
                r.m_supplyFanEfficiency, r.m_aggregateValue1);
    f.All().I32(r.m_saturdayAsWeekday, r.m_sundayAsSaturday);
    f.From(413).F64(r.m_flowReduceFactor2, r.m_flowReduceFactor1, r.m_flowReduceTemp2, r.m_flowReduceTemp1);
    f.From(520).I32(r.m_aggregateInt1);
    f.From(526).I32(r.m_aggregateInt2);
    f.All().Zeros(16);
    // The three lists follow each other whole, each with its own count, after the fixed part of
    // the record.
    for (auto* periods : {&r.m_periodsA, &r.m_periodsB, &r.m_periodsC}) f.All().List(*periods, AggregatePeriod);
}

void Unit(Layout& f, CVentAggrData7& r) {
    f.All()
        .Text(20, r.m_name)
        .F64(r.m_exhaustFanPressure, r.m_supplyFanPressure, r.m_exhaustFanEfficiency, r.m_supplyFanEfficiency)
        .Text(20, r.m_activityUnitName)
        .Text(20, r.m_scheduleName);
}

void OldUnitPeriod(Layout& f, CDrifttidsData& r) {
    f.All().F64(r.m_exhaustFlow, r.m_supplyFlow).I32(r.m_lastWeek, r.m_endHour, r.m_firstWeek, r.m_startHour);
}

// A unit of versions 506 to 527, which carries its hour set within itself. From 528 a unit only
// names a schedule, and the hour sets stand in the operation section.
void OldUnit(Layout& f, OldFileExtras::Unit& r) {
    f.All()
        .Text(20, r.m_name)
        .F64(r.m_exhaustFanPressure, r.m_supplyFanPressure, r.m_exhaustFanEfficiency, r.m_supplyFanEfficiency)
        .Text(20, r.m_activityUnitName);
    for (int d = 0; d < 7; ++d) f.All().I32(r.hourSet.m_dayValueA[d], r.hourSet.m_dayValueB[d]);
    for (auto& day : r.hourSet.m_days) f.All().List(day, OldUnitPeriod);
}

void VentilationSection(Layout& f, CQEL02Data& r, OldFileExtras& old) {
    f.All().F64(r.m_ventExhaustFlow, r.m_ventSupplyFlow, r.m_ventExhaustFanPressure, r.m_ventSupplyFanPressure);
    f.All().F64(r.m_ventPassiveMinTemperature);
    f.All().F64(r.m_ventExhaustFanEfficiency, r.m_ventSupplyFanEfficiency);
    f.From(414).I32(r.m_energyUnit);
    f.From(502).I32(r.m_ventPassiveForce, r.m_ventActiveCooling).F64(r.m_ventActiveSupplyAirLow);
    f.All().F64(r.m_ventPassiveRoomSupplyDiff, r.m_ventActiveHeatExchangeEfficiency);
    f.From(505).Zeros(16);
    f.From(505).I32(r.m_ventControlSequence, r.m_ventilationInt1, r.m_multiZoneInt1);
    // Aggregates and units overlap in most versions: 506 to 527 have aggregates and old units, 528
    // and 529 aggregates and new units. Only before 506 and from 530 is there a single kind.
    f.Before(530).List(r.m_ventilationAggregates, Aggregate);
    f.Between(506, 527).List(old.units, OldUnit);
    f.From(528).List(r.m_ventilationUnits, Unit);
}

void Control(Layout& f, CReglerData& r) {
    f.All().Text(20, r.m_name);
    f.All().I32(r.m_recirculation, r.m_flowAdjustment, r.m_coolingSupplyAir, r.m_preheatSupplyAir, r.m_recovery);
    f.All().F64(r.m_recirculationLine.m_high, r.m_recirculationLine.m_low, r.m_recirculationLine.m_outdoorTempHigh,
                r.m_recirculationLine.m_outdoorTempLow, r.m_flowLine.m_high, r.m_flowLine.m_low,
                r.m_flowLine.m_outdoorTempHigh, r.m_flowLine.m_outdoorTempLow, r.m_coolingLine.m_high,
                r.m_coolingLine.m_low, r.m_coolingLine.m_outdoorTempHigh, r.m_coolingLine.m_outdoorTempLow,
                r.m_preheatLine.m_high, r.m_preheatLine.m_low, r.m_preheatLine.m_outdoorTempHigh,
                r.m_preheatLine.m_outdoorTempLow, r.m_recoveryLine.m_high, r.m_recoveryLine.m_low,
                r.m_recoveryLine.m_outdoorTempHigh, r.m_recoveryLine.m_outdoorTempLow);
    // The file holds this temperature a second time. Both places show the value from the later
    // assignment once the fields are numbered.
    f.All().F64(r.m_recoveryLine.m_outdoorTempLow);
    f.All().I32(r.m_coolRecoveryVent, r.m_supplyAirFromOtherZones);
    f.From(512).I32(r.m_preheatWaterHeating);
    f.From(526).I32(r.m_exhaustAirHeatPump);
    f.From(521).I32(r.m_recirculationLockedEfficiency, r.m_recoveryLockedEfficiency, r.m_reducedRecirculationCooling,
                    r.m_reducedRecirculationConstrainOutdoorTemp);
    f.From(521).Zeros(4);
    // Added in 537 in the middle of the fields from 521, after the zero bytes and not in place of
    // them.
    f.From(537).F64(r.m_reducedRecirculationMaxOutdoorTemp);
    f.From(521).I32(r.m_reducedRecirculationConstrainOutdoorEnthalpy).F64(r.m_reducedRecirculationMaxOutdoorEnthalpy);
    // The control fills two places in succession, as the two room recoveries do at the end of this
    // record. The second assignment wins while numbering.
    f.From(521).I32(r.m_reducedRecirculationConstrainIndoorTemp, r.m_reducedRecirculationControl,
                    r.m_reducedRecirculationControl);
    f.From(521).I32(r.m_dxCooler);
    f.From(525).F64(r.m_reducedRecirculationMaxIndoorTemp);
    f.From(527).I32(r.m_coolRecoveryRoom, r.m_heatRecoveryRoom, r.m_coolRecoveryRoom, r.m_heatRecoveryRoom);
}

// A layer of a one-dimensional part has a thickness. Piece below writes the same record type for
// the other parts, but with four values instead.
void Layer1D(Layout& f, CMaterialskikt& r) {
    f.All().Text(20, r.m_materialName).F64(r.m_thickness);
}

void Part1D(Layout& f, CVaggardata& r) {
    f.All().Text(20, r.m_name);
    f.All().Zeros(8);
    f.All().F64(r.m_infiltration, r.m_solarAbsorption, r.m_reservedValue, r.m_deltaU, r.m_uValue);
    f.All().I32(r.m_hasHeatLayer, r.m_constructionFlag);
    f.All().Zeros(20);
    f.All().List(r.m_layers, Layer1D);
}

void Material(Layout& f, CMaterialdata& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_density, r.m_heatCapacity, r.m_conductivity);
    f.All().Text(20, r.m_category);
    // The spare fields add 4 + 6 x 8 + 4 x 20 = 132 bytes to each material from 211 on, and less
    // or more from 531, when the texts are counted.
    f.From(211).I32(r.m_spareInt);
    f.From(211).F64(r.m_spareValues[0], r.m_spareValues[1], r.m_spareValues[2], r.m_spareValues[3], r.m_spareValues[4],
                    r.m_spareValues[5]);
    f.From(211).Text(20, r.m_spareTexts[0], r.m_spareTexts[1], r.m_spareTexts[2], r.m_spareTexts[3]);
    f.All().Zeros(16);
}

void Window(Layout& f, CWDOPartData& r) {
    f.All().Text(20, r.m_name);
    // The numbers of a window are in the file in every version but are noted only from 533. The
    // two names are always noted.
    f.All().KeptFrom(533).F64(r.m_spareValue, r.m_glassPart, r.m_infiltration, r.m_solarTransmissionTotal,
                              r.m_solarTransmissionDirect, r.m_uValue);
    f.All().Text(20, r.m_shadingName);
    f.All().Zeros(16);
}

void OperatingCase(Layout& f, CDriftfalldata& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_person, r.m_process, r.m_processPerApartment, r.m_hotWater, r.m_hotWaterPerApartment,
                r.m_maxTemperature, r.m_minTemperature);
    f.From(512).F64(r.m_moisture);
    f.All().KeptFrom(414).F64(r.m_caseValue3, r.m_caseValue4);
    f.From(501).F64(r.m_caseValue5);
    f.From(528).F64(r.m_minTemperaturePassiveForce);
}

void Tariff(Layout& f, CTaxeData& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_tariff[0], r.m_tariff[2], r.m_tariff[3], r.m_tariff[4]);
    // The second tariff came with 412 and was added behind the others, so it follows the fifth.
    f.From(412).F64(r.m_tariff[1]);
    f.All().Zeros(16);
}

// Used before 506, with records from the extras that have a name and, from 413, a type. Later
// files pair an angle with a factor, which comes from the model.
void OldFormFactor(Layout& f, CFormfaktData& r) {
    f.All().Text(20, r.m_name).F64(r.m_factor);
    f.From(413).I32(r.m_typeId);
}

void FormFactor(Layout& f, CFormfaktData& r) {
    f.All().F64(r.m_angle, r.m_factor);
}

// Each limit is followed by the flag that switches it on, 8 + 4 bytes, so the four pairs take 48
// bytes. The trigger schedules are left out, since they stand at the end of the whole shading
// record.
void Thresholds(Layout& f, ShadingConditions& r) {
    f.All().F64(r.m_minOutdoorTemp).I32(r.m_constrainOutdoorTemp).F64(r.m_minRoomTemp).I32(r.m_constrainRoomTemp);
    f.All().F64(r.m_minSolar).I32(r.m_constrainSolar).F64(r.m_maxWindVelocity).I32(r.m_constrainWindVelocity);
}

// The part without version conditions must stay as it is: later additions stand behind it. Apart
// from the name it has 12 doubles and 7 blocks of thresholds, 96 + 336 = 432 bytes.
void Shading(Layout& f, CSolskyddsData& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_devices[kUpper].m_angles.m_eth, r.m_devices[kUpper].m_angles.m_thorn);
    Thresholds(f, r.m_devices[kUpper].m_conditions);
    f.All().F64(r.m_devices[kLower].m_angles.m_eth, r.m_devices[kLower].m_angles.m_thorn);
    Thresholds(f, r.m_devices[kLower].m_conditions);
    f.All().F64(r.m_devices[kRight].m_angles.m_eth, r.m_devices[kRight].m_angles.m_thorn);
    Thresholds(f, r.m_devices[kRight].m_conditions);
    f.All().F64(r.m_devices[kLeft].m_angles.m_eth, r.m_devices[kLeft].m_angles.m_thorn);
    Thresholds(f, r.m_devices[kLeft].m_conditions);
    f.All().F64(r.m_transmittanceTotal, r.m_transmittanceDirect);
    Thresholds(f, r.m_transmittanceConditions);
    f.All().F64(r.m_leakage);
    Thresholds(f, r.m_leakageConditions);
    f.All().F64(r.m_uValue);
    Thresholds(f, r.m_uValueConditions);
    // The order changes within this row: the upper and lower devices have theta before zeta, the
    // right and left ones zeta before theta.
    f.From(535).F64(r.m_aspectRatio, r.m_devices[kUpper].m_angles.m_theta, r.m_devices[kUpper].m_angles.m_zeta,
                    r.m_devices[kLower].m_angles.m_theta, r.m_devices[kLower].m_angles.m_zeta,
                    r.m_devices[kRight].m_angles.m_zeta, r.m_devices[kRight].m_angles.m_theta,
                    r.m_devices[kLeft].m_angles.m_zeta, r.m_devices[kLeft].m_angles.m_theta);
    // All seven flags come first and then the seven schedule names, both in the same order. That
    // order differs from the one above: the lower device stands after the left one.
    f.From(541).I32(
        r.m_transmittanceConditions.m_constrainTriggerSchedule, r.m_leakageConditions.m_constrainTriggerSchedule,
        r.m_devices[kUpper].m_conditions.m_constrainTriggerSchedule,
        r.m_devices[kRight].m_conditions.m_constrainTriggerSchedule,
        r.m_devices[kLeft].m_conditions.m_constrainTriggerSchedule,
        r.m_devices[kLower].m_conditions.m_constrainTriggerSchedule, r.m_uValueConditions.m_constrainTriggerSchedule);
    f.From(541).Counted(r.m_transmittanceConditions.m_triggerSchedule, r.m_leakageConditions.m_triggerSchedule,
                        r.m_devices[kUpper].m_conditions.m_triggerSchedule,
                        r.m_devices[kRight].m_conditions.m_triggerSchedule,
                        r.m_devices[kLeft].m_conditions.m_triggerSchedule,
                        r.m_devices[kLower].m_conditions.m_triggerSchedule, r.m_uValueConditions.m_triggerSchedule);
}

// The layout before 511 has no flags for its limits and spreads its values over members of the
// newer record. The side devices join from 301, and the right one has its two angles in the
// opposite order to the left one.
void OldShading(Layout& f, CSolskyddsData& r) {
    f.All()
        .Text(20, r.m_name)
        .F64(r.m_transmittanceConditions.m_minSolar, r.m_transmittanceTotal, r.m_transmittanceDirect,
             r.m_devices[kUpper].m_angles.m_thorn, r.m_transmittanceConditions.m_maxWindVelocity,
             r.m_transmittanceConditions.m_minOutdoorTemp);
    f.From(301).F64(r.m_devices[kUpper].m_angles.m_eth, r.m_devices[kRight].m_angles.m_eth,
                    r.m_devices[kRight].m_angles.m_thorn, r.m_devices[kLeft].m_angles.m_thorn,
                    r.m_devices[kLeft].m_angles.m_eth);
    f.All().Zeros(16);
}

// The texts run from solar to cooling, but the indices and priorities from cooling to solar, and
// the block flag stands before the last priority. In versions 528 to 530 a zone takes 6 x 200 + 9
// x 4 = 1236 bytes.
void Zone(Layout& f, CZoneDataX& r) {
    f.All()
        .Text(200, r.m_name)
        .Text(200, r.m_inputFile)
        .Text(200, r.m_links[kSolarService].m_central, r.m_links[kHeatPumpService].m_central,
              r.m_links[kHeatingService].m_central, r.m_links[kCoolingService].m_central)
        .I32(r.m_links[kCoolingService].m_centralIndex, r.m_links[kHeatingService].m_centralIndex,
             r.m_links[kHeatPumpService].m_centralIndex, r.m_links[kSolarService].m_centralIndex,
             r.m_links[kCoolingService].m_priority, r.m_links[kHeatingService].m_priority,
             r.m_links[kHeatPumpService].m_priority, r.m_blockFlag, r.m_links[kSolarService].m_priority);
}

// Uses the record type of a zone but writes only its two texts, so numbering leaves the links of a
// central block untouched.
void Central(Layout& f, CZoneDataX& r) {
    f.All().Text(200, r.m_name).Text(200, r.m_inputFile);
}

void Border(Layout& f, CBorderData& r) {
    f.All().Text(20, r.m_buildingPartName);
    // Before 528 the block names take up their space without being noted. The second one is
    // missing altogether before 413.
    f.All().KeptFrom(528).BlockName(r.m_blockA);
    f.From(413).KeptFrom(528).BlockName(r.m_blockB);
    f.From(414).I32(r.m_supplyAirAToB, r.m_supplyAirBToA);
    f.All().F64(r.m_area);
}

void ZonesSection(Layout& f, CQEL02Data& r) {
    f.From(512).I32(r.m_multiZoneInt2);
    f.From(526).I32(r.m_multiZoneInt3);
    f.From(528).List(r.m_zoneDescriptors, Zone);
    f.From(528).List(r.m_centralDescriptors, Central);
    f.From(303).List(r.m_borders, Border);
}

// Shared by the two- and three-dimensional parts. The four values take the place of the thickness,
// which is not written here.
void Piece(Layout& f, CMaterialskikt& r) {
    f.All().Text(20, r.m_materialName);
    f.From(310).Text(20, r.m_spareText);
    f.All().F64(r.m_values[0], r.m_values[1], r.m_values[2], r.m_values[3]);
}

void Part2D(Layout& f, C2DPartData& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_infiltration, r.m_solarAbsorption, r.m_uValue, r.m_areaFactor, r.m_conductance, r.m_partValue4,
                r.m_partValue2, r.m_partValue5, r.m_partValue3);
    f.From(307).Text(20, r.m_spareText);
    f.From(307).F64(r.m_partValue1, r.m_partValue7);
    f.All().I32(r.m_partInt1);
    f.From(509).F64(r.m_area, r.m_partValue8);
    f.All().KeptFrom(508).I32(r.m_actsAsWindow);
    f.All().Zeros(16);
    // Ten groups of three coefficients make 10 x 3 x 8 = 240 bytes. The order within a group is C,
    // A, B.
    for (int k = 0; k < 10; ++k) f.From(500).F64(r.m_responseC[k], r.m_responseA[k], r.m_responseB[k]);
    f.All().List(r.m_layers, Piece);
}

void ReportItem(Layout& f, CustomReportItem& r) {
    f.All().Text(40, r.m_itemName).I32(r.m_intValue, r.m_typeIndex);
    f.From(413).F64(r.m_doubleValue);
}

void Report(Layout& f, CCustomReportData& r) {
    f.All().Text(40, r.m_name).List(r.m_items, ReportItem);
}

void ReportSection(Layout& f, CQEL02Data& r) {
    f.From(309).List(r.m_customReports, Report);
    // The lambdas may ignore their layout argument because List passes the very layout that `f`
    // refers to.
    f.From(309).List(r.m_customReportTexts, [&](Layout&, std::string& text) { f.All().Text(40, text); });
    f.From(502).KeptFrom(508).List(r.m_valueExports,
                                   [&](Layout&, CValueexportData& value) { f.All().I32(value.m_valueIndex); });
}

void LayerGroup(Layout& f, C3DSkiktData& r) {
    f.All().F64(r.m_position).List(r.m_layers, Piece);
}

void Part3D(Layout& f, CVaggardata& r) {
    f.All().Text(20, r.m_name);
    f.All().F64(r.m_infiltration, r.m_solarAbsorption, r.m_uValue, r.m_conductance, r.m_partValue6);
    f.All().I32(r.m_partInt1);
    f.All().Zeros(4);
    // Before 509 both doubles are written but not noted. In Part2D the same two members are absent
    // from those versions.
    f.All().KeptFrom(509).F64(r.m_area, r.m_partValue8);
    for (int k = 0; k < 10; ++k) f.All().F64(r.m_responseC[k], r.m_responseA[k], r.m_responseB[k]);
    // Lists nest here, so of all the pieces only the first one of the first group is noted.
    f.All().List(r.m_layerGroups, LayerGroup);
}

// Takes everything from the schedule table through Count, Value and Raw, so numbering does not
// change it and nothing is noted. It has to be filled by the test itself. The names are counted
// even in versions 529 and 530, where Text would still give them a fixed width.
void Schedules(Layout& f, const CQEL02Data& r) {
    const std::vector<std::string> names = r.m_scheduleTable.GetNames();
    f.All().Count(names.size());
    for (const std::string& name : names) {
        f.All().Count(name.size()).Raw(name);
        for (int d = 0; d < 7; ++d) f.All().Value(r.m_scheduleTable.GetDayLink(name, d));
        // Versions 529 to 533 give no number of hours; there the reader has to know it. It is
        // recorded among the count offsets like a list size.
        f.From(534).Count(r.HoursInYear());
        for (int index = 0; index < r.HoursInYear(); ++index) {
            const auto [state, offsets] = r.m_scheduleTable.GetHour(name, index);
            // Each hour carries its own index, starting at 0. From 536 two more offsets follow
            // within the same hour, so the size of an hour grows and not just that of the block.
            f.All().Value(index).Value(state).Value(offsets.m_eth).Value(offsets.m_thorn);
            f.From(536).Value(offsets.m_theta).Value(offsets.m_zeta);
        }
    }
}

void ClimateBlock(Layout& f, CQEL02Data& r) {
    const auto hour = [&r](int h) {
        return std::array{r.m_outdoorTemperature[h], r.m_relativeHumidity[h], r.m_windSpeed[h], r.m_solarRadiation[h],
                          r.m_windDirection[h]};
    };
    // The leap-year mark goes through Value so that numbering cannot change the kind of year.
    f.All().Value(r.m_leapYear ? 1 : 0).F64(r.m_latitude);
    // The first hour is written field by field so that it gets numbers and notes. The others go
    // out as blocks of five values in the same order, without either.
    f.All().F64(r.m_outdoorTemperature[0], r.m_relativeHumidity[0], r.m_windSpeed[0], r.m_solarRadiation[0],
                r.m_windDirection[0]);
    for (int h = 1; h < r.HoursInYear(); ++h) f.All().Value(hour(h));
}

void WholeFile(Layout& f, CQEL02Data& r, OldFileExtras& old) {
    // The start is the same in all versions: 8 + 8 + 8 + 8 + 2 = 34 bytes. The name has 7
    // characters and is padded to 8, and the version is widened to 8 bytes.
    f.All().Fixed(8, "QELcore").Zeros(8).Fixed(8, old.variant).Value<std::int64_t>(f.Version()).Zeros(2);
    f.From(311).Value(1).Value(r.m_countryCode);
    if (f.Section("TITLE")) TitleSection(f, r);
    if (f.Section("GENERIC")) GenericSection(f, r);
    if (f.Section("BUILDING")) f.All().List(r.m_buildingParts, Placement);
    if (f.Section("OPERATION_TIME")) OperationSection(f, r, old);
    if (f.Section("HEATING_COOLING")) HeatingCoolingSection(f, r);
    // A second argument is the first version that has the section; before it neither the tag nor
    // the content is written.
    if (f.Section("HEATPUMP", 503)) HeatPumpSection(f, r);
    if (f.Section("COOLINGEQUIPMENT", 527)) f.All().List(r.m_coolingMachines, CoolingMachine);
    if (f.Section("SOLARCOLLECTOR", 528)) f.All().Text(20, r.m_solarCollectorName).List(r.m_solarCollectors, Collector);
    if (f.Section("ECONOMY")) EconomySection(f, r);
    if (f.Section("VENTILATION")) VentilationSection(f, r, old);
    if (f.Section("VENTILATION_CONTROL", 506)) f.All().List(r.m_ventilationControls, Control);
    if (f.Section("PARTS_1D")) f.All().List(r.m_wallParts, Part1D);
    if (f.Section("MATERIAL")) f.All().List(r.m_materials, Material);
    if (f.Section("WINDOW")) f.All().List(r.m_windowParts, Window);
    if (f.Section("OPERATING_CASE")) f.All().List(r.m_operatingCases, OperatingCase);
    if (f.Section("COSTS")) f.All().Text(20, r.m_currencyUnit).List(r.m_tariffs, Tariff);
    // The result is not needed, since the section exists in every version and the two rows below
    // share out the versions at 506.
    f.Section("FORMFACTORS");
    f.Before(506).List(old.formFactors, OldFormFactor);
    f.From(506).List(r.m_windFormFactors, FormFactor);
    // The choice falls at 511 for the whole record, as the two layouts have too little in common
    // for conditions on single rows.
    if (f.Section("SHADING")) f.All().List(r.m_shadings, f.Version() < 511 ? OldShading : Shading);
    if (f.Section("ZONES")) ZonesSection(f, r);
    if (f.Section("PARTS_2D", 306)) f.All().List(r.m_parts2D, Part2D);
    if (f.Section("CUSTOMREPORT", 306)) ReportSection(f, r);
    if (f.Section("PARTS_3D", 413)) f.All().List(r.m_parts3D, Part3D);
    // These two blocks have no tag. They follow directly on the last section, so only their place
    // and the version tell that they are there.
    if (f.Version() >= 529) Schedules(f, r);
    if (f.Version() >= 530) ClimateBlock(f, r);
    f.From(306).Raw("END OF QEL-DATA-FILE");
}

}  // namespace

// Changes nothing in the model, since without a flag bit no field is assigned. The extras are a
// copy that lives until the return, as the layout refers to them.
LaidOutFile LayOut(CQEL02Data& model, int version, OldFileExtras old) {
    Layout layout(version, old, std::nullopt);
    WholeFile(layout, model, old);
    return std::move(layout.File());
}

// The bytes and notes of this walk are dropped; its result is the changed model and extras. Fields
// that the version does not have keep their values, and the lists that it has end up with one
// record each. Serials start again at 101 on each call, so calls with different flag bits give the
// same serials and vary only the flags.
void NumberFields(CQEL02Data& model, int version, OldFileExtras& old, int flagBit) {
    Layout layout(version, old, flagBit);
    WholeFile(layout, model, old);
}

}  // namespace qel::test
