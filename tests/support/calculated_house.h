#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/workspace.h"
#include "support/house.h"

namespace qel::test {

/// A member of an hour's results, or a function of them.
using HourValue = std::function<double(const CEnergiResultat&)>;

/// The house of MakeHouse, already checked, so that a test may also give it what the check would refuse.
class CalculatedHouse {
public:
    CalculatedHouse() { EXPECT_TRUE(m_model->CheckInput()) << Describe(m_model->m_errorRecords); }

    CQEL02Data& operator*() { return *m_model; }
    CQEL02Data* operator->() { return m_model.get(); }
    CDriftfalldata& Use() { return m_model->m_operatingCases.front(); }
    CReglerData& Control() { return m_model->m_ventilationControls.front(); }
    CWDOPartData& Window() { return m_model->m_windowParts.front(); }

    /// Air changes per hour, all year.
    void SetFlows(double supply, double exhaust) {
        m_model->m_hourSets.back() = AllWeek("ventilation", {.m_exhaustFlow = exhaust, .m_supplyFlow = supply});
    }

    /// Gives every window the shading.
    void Shade(CSolskyddsData shading) {
        Window().m_shadingName = shading.m_name = "shading";
        shading.m_aspectRatio = 1;
        m_model->m_shadings = {std::move(shading)};
    }

    /// Without moisture, an hour's energy balance closes exactly.
    void MakeDry() {
        m_model->m_relativeHumidity.fill(0);
        Use().m_moisture = 0;
    }

    bool Calculate(int firstDay, int lastDay) {
        return std::make_unique<CBerakning>()->Calculate(firstDay, lastDay, *m_model);
    }

    double Sum(const HourValue& value) const {
        double sum = 0;
        for (const CEnergiResultat& hour : m_model->m_hourResults) sum += value(hour);
        return sum;
    }

    void ExpectEveryHourToBalance() const {
        ASSERT_FALSE(m_model->m_hourlyBalance.empty());
        for (size_t i = 0; i < m_model->m_hourlyBalance.size(); ++i) {
            ASSERT_NEAR(m_model->m_hourlyBalance[i].Residual(), 0, 1e-8) << "record " << i;
        }
    }

private:
    std::unique_ptr<CQEL02Data> m_model = MakeHouse();
};

}  // namespace qel::test
