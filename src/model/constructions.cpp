/*
 * Copies the simple values of one construction over another and adds its layers after those
 * already there, leaving the target's other members alone.
 */
#include "model/constructions.h"

namespace qel {

void CVaggardata::CopyFrom(const CVaggardata& source) {
    m_name = source.m_name;
    m_uValue = source.m_uValue;
    m_infiltration = source.m_infiltration;
    m_reservedValue = source.m_reservedValue;
    m_deltaU = source.m_deltaU;
    m_solarAbsorption = source.m_solarAbsorption;
    m_hasHeatLayer = source.m_hasHeatLayer;
    m_constructionFlag = source.m_constructionFlag;
    // The source must be another object, since adding to the vector being walked would invalidate
    // the loop.
    for (const CMaterialskikt& layer : source.m_layers) {
        // The layer's kind and values are not taken over and get their defaults.
        m_layers.push_back({.m_materialName = layer.m_materialName,
                            .m_thickness = layer.m_thickness,
                            .m_spareText = layer.m_spareText});
    }
}

}  // namespace qel
