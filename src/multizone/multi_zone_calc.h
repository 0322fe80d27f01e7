#pragma once

#include "model/project_model.h"

namespace qel {

class CMultiZoneCalc {
public:
    explicit CMultiZoneCalc(CQEL02Data& masterModel) : m_masterModel(masterModel) {}

    void AddBorder(const CBorderData&) {}
    void AddZone(const CZoneDataX&) {}
    void AddCentral(const CZoneDataX&) {}
    bool Run() { return m_masterModel.Fail(MessageCode::FreeText, "Coupled zones cannot be calculated yet"); }

    int m_maxIterations = 20;

private:
    CQEL02Data& m_masterModel;
};

}  // namespace qel
