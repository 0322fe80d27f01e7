// The sections about the fabric: BUILDING, the three of parts, MATERIAL, WINDOW, FORMFACTORS and SHADING.
#include <span>

#include "projectfile/sections.h"

namespace qel {
namespace {

/// Returns the placement's orientation keyword, which is written empty.
std::string TransferPlacement(Archive& ar, CByggtekData& part) {
    std::string keyword;
    ar.Text(part.m_name);
    ar.Text(part.m_partName);
    // This field stays 20 bytes wide in every version, whereas Text changes to counted texts at
    // version 531. The empty keyword is written as 20 NUL bytes.
    ar.FixedText(keyword, Archive::kNameWidth);
    ar(part.m_area, part.m_highestLevel, part.m_lowestLevel);
    ar(part.m_heatLayerShare, part.m_boundaryTemperature, part.m_groundLayer);
    // A part read from a file before version 413 keeps the boundary type it was constructed with;
    // no byte may be taken for it, or the fields after it would be out of step.
    if (ar.Since(413)) ar.AnyCode(part.m_boundaryType);
    ar.Reserved<double>();
    if (ar.Since(510)) ar(part.m_rotate, part.m_tilt);
    return keyword;
}

/// A file has no place for the name of the heat-layer material, so every heat layer goes under the standard name.
void TransferLayer(Archive& ar, CMaterialskikt& layer, std::string_view heatLayerMaterial) {
    // Only writing renames, and the layer in memory keeps its name. A layer counts as a heat layer
    // here if it bears the building's own name for that material or has a thickness of 0.
    const bool renamed = !ar.IsReading() && (layer.m_materialName == heatLayerMaterial || layer.m_thickness == 0);
    std::string standardName(CoreSettings().Text(Resource::HeatLayerMaterial));
    // Both choices are std::string lvalues, so the conditional yields a reference and not a copy.
    // When reading, `renamed` is false and Text fills the layer's own name through it. If the
    // standard name is empty, the layer's name is written after all.
    ar.Text(renamed && !standardName.empty() ? standardName : layer.m_materialName);
    ar(layer.m_thickness);
}

void TransferPart1D(Archive& ar, CVaggardata& part, std::string_view heatLayerMaterial) {
    ar.Text(part.m_name);
    ar.Reserved<double>();
    ar(part.m_infiltration, part.m_solarAbsorption, part.m_reservedValue, part.m_deltaU, part.m_uValue);
    int hasHeatLayer = part.m_hasHeatLayer ? 1 : 0;
    ar(hasHeatLayer, part.m_constructionFlag);
    // Only 1 means yes here: a stored 2 gives false, where a bool field would take any number but
    // 0 as true.
    part.m_hasHeatLayer = hasHeatLayer == 1;
    ar.Reserved<int>();
    ar.Reserved<double>(2);
    // The lambda adds the heat-layer name, which List does not pass on. The archive it ignores is
    // the same `ar`.
    ar.List(part.m_layers, [&](Archive&, CMaterialskikt& layer) { TransferLayer(ar, layer, heatLayerMaterial); });
}

/// A piece of material in a two- or three-dimensional part.
void TransferPiece(Archive& ar, CMaterialskikt& piece) {
    ar.Text(piece.m_materialName);
    if (ar.Since(310)) ar.Text(piece.m_spareText);
    // The span refers to the piece's own array, so reading fills it directly. The file has a place
    // for the first four values only.
    ar(std::span(piece.m_values).first<4>());
}

// The file holds no count for these values: the length of m_responseA sets it, and the other two
// must be at least as long. They are interleaved as C[0], A[0], B[0], C[1] and so on, not stored
// array by array.
void TransferEquivalentLayers(Archive& ar, CVaggardata& part) {
    for (size_t i = 0; i < part.m_responseA.size(); ++i) {
        ar(part.m_responseC[i], part.m_responseA[i], part.m_responseB[i]);
    }
}

void TransferPart2D(Archive& ar, C2DPartData& part) {
    ar.Text(part.m_name);
    ar(part.m_infiltration, part.m_solarAbsorption, part.m_uValue, part.m_areaFactor, part.m_conductance);
    ar(part.m_partValue4, part.m_partValue2, part.m_partValue5, part.m_partValue3);
    // Trimmed::None keeps the leading blanks that the default would strip from a field of fixed
    // width.
    if (ar.Since(307)) ar.Text(part.m_spareText, Archive::kNameWidth, Trimmed::None);
    if (ar.Since(307)) ar(part.m_partValue1, part.m_partValue7);
    ar(part.m_partInt1);
    if (ar.Since(509)) ar(part.m_area, part.m_partValue8);
    ar(part.m_actsAsWindow);
    ar.Reserved<double>(2);
    // From version 500 these values stand before the count of the layers. Taking them from an
    // older file would swallow that count and lose step with the rest.
    if (ar.Since(500)) TransferEquivalentLayers(ar, part);
    ar.List(part.m_layers, TransferPiece);
}

// Lists nest here: a part holds groups and a group holds pieces. Damage within a piece drops the
// piece, its group and its part, while parts that were read whole before it stay.
void TransferLayerGroup(Archive& ar, C3DSkiktData& group) {
    ar(group.m_position);
    ar.List(group.m_layers, TransferPiece);
}

void TransferPart3D(Archive& ar, CVaggardata& part) {
    ar.Text(part.m_name);
    ar(part.m_infiltration, part.m_solarAbsorption, part.m_uValue, part.m_conductance, part.m_partValue6);
    ar(part.m_partInt1);
    ar.Reserved<int>();
    ar(part.m_area, part.m_partValue8);
    TransferEquivalentLayers(ar, part);
    ar.List(part.m_layerGroups, TransferLayerGroup);
}

void TransferMaterial(Archive& ar, CMaterialdata& material) {
    ar.Text(material.m_name);
    ar(material.m_density, material.m_heatCapacity, material.m_conductivity);
    ar.Text(material.m_category);
    // In version 210 the two reserved numbers follow the category at once.
    if (ar.Since(211)) {
        ar(material.m_spareInt, material.m_spareValues);
        for (std::string& text : material.m_spareTexts) ar.Text(text);
    }
    ar.Reserved<double>(2);
}

void TransferWindow(Archive& ar, CWDOPartData& window) {
    ar.Text(window.m_name);
    ar(window.m_spareValue, window.m_glassPart, window.m_infiltration);
    ar(window.m_solarTransmissionTotal, window.m_solarTransmissionDirect, window.m_uValue);
    ar.Text(window.m_shadingName);
    ar.Reserved<double>(2);
}

void TransferFormFactor(Archive& ar, CFormfaktData& entry) {
    ar(entry.m_angle, entry.m_factor);
}

void TransferOldFormFactor(Archive& ar, OldFormFactor& entry) {
    ar.Text(entry.orientationName);
    ar(entry.factor);
    // Before version 413 an entry has only a name and a factor, and the code keeps its initial
    // value.
    if (ar.Since(413)) ar.AnyCode(entry.orientation);
}

// Seven blocks of a shading share this layout: those of the four devices and those for
// transmittance, leakage and U-value. A change of order here moves all of them.
void TransferThresholds(Archive& ar, ShadingConditions& when) {
    ar(when.m_minOutdoorTemp, when.m_constrainOutdoorTemp, when.m_minRoomTemp, when.m_constrainRoomTemp);
    ar(when.m_minSolar, when.m_constrainSolar, when.m_maxWindVelocity, when.m_constrainWindVelocity);
}

void TransferTriggers(Archive& ar, CSolskyddsData& shading) {
    auto& [upper, lower, right, left] = shading.m_devices;
    // The devices stand here as upper, right, left, lower, whereas m_devices runs upper, lower,
    // right, left. Looping over m_devices instead would give schedules to the wrong devices.
    const auto inFileOrder = {&shading.m_transmittanceConditions,
                              &shading.m_leakageConditions,
                              &upper.m_conditions,
                              &right.m_conditions,
                              &left.m_conditions,
                              &lower.m_conditions,
                              &shading.m_uValueConditions};
    for (ShadingConditions* when : inFileOrder) ar(when->m_constrainTriggerSchedule);
    // All the flags come before the first text, so the two loops cannot be merged. Triggers begin
    // at version 541, when texts are already counted, so no width is needed.
    for (ShadingConditions* when : inFileOrder) ar.CountedText(when->m_triggerSchedule);
}

void TransferShading(Archive& ar, CSolskyddsData& shading) {
    ar.Text(shading.m_name);
    for (ShadingDevice& device : shading.m_devices) {
        ar(device.m_angles.m_eth, device.m_angles.m_thorn);
        TransferThresholds(ar, device.m_conditions);
    }
    ar(shading.m_transmittanceTotal, shading.m_transmittanceDirect);
    TransferThresholds(ar, shading.m_transmittanceConditions);
    ar(shading.m_leakage);
    TransferThresholds(ar, shading.m_leakageConditions);
    ar(shading.m_uValue);
    TransferThresholds(ar, shading.m_uValueConditions);
    if (ar.Since(535)) {
        auto& [upper, lower, right, left] = shading.m_devices;
        ar(shading.m_aspectRatio);
        ar(upper.m_angles.m_theta, upper.m_angles.m_zeta, lower.m_angles.m_theta, lower.m_angles.m_zeta);
        // Right and left have zeta before theta, the reverse of upper and lower.
        ar(right.m_angles.m_zeta, right.m_angles.m_theta, left.m_angles.m_zeta, left.m_angles.m_theta);
    }
    if (ar.Since(541)) TransferTriggers(ar, shading);
}

// The old layout has a single set of thresholds, which goes to the transmittance conditions. It
// has no constrain flags, so those keep their initial values.
void TransferOldShading(Archive& ar, CSolskyddsData& shading) {
    auto& [upper, lower, right, left] = shading.m_devices;
    ShadingConditions& when = shading.m_transmittanceConditions;
    ar.Text(shading.m_name);
    ar(when.m_minSolar, shading.m_transmittanceTotal, shading.m_transmittanceDirect, upper.m_angles.m_thorn);
    ar(when.m_maxWindVelocity, when.m_minOutdoorTemp);
    if (ar.Since(301)) {
        ar(upper.m_angles.m_eth, right.m_angles.m_eth, right.m_angles.m_thorn);
        // Left has thorn before eth, right the other way round.
        ar(left.m_angles.m_thorn, left.m_angles.m_eth);
    }
    ar.Reserved<double>(2);
}

}  // namespace

// Keyword i belongs to part i as long as `old` comes in without keywords. Writing adds an empty
// keyword for each part, and a part cut short by damage still adds one although List drops the
// part.
void TransferPlacements(Archive& ar, Building& building, OldRecords& old) {
    ar.List(building.m_buildingParts,
            [&](Archive&, CByggtekData& part) { old.orientationKeywords.push_back(TransferPlacement(ar, part)); });
}

void TransferParts1D(Archive& ar, Building& building) {
    ar.List(building.m_wallParts,
            [&](Archive&, CVaggardata& part) { TransferPart1D(ar, part, building.m_heatLayerMaterialName); });
}

void TransferParts2D(Archive& ar, Building& building) {
    ar.List(building.m_parts2D, TransferPart2D);
}

void TransferParts3D(Archive& ar, Building& building) {
    ar.List(building.m_parts3D, TransferPart3D);
}

void TransferMaterials(Archive& ar, Building& building) {
    ar.List(building.m_materials, TransferMaterial);
}

void TransferWindows(Archive& ar, Building& building) {
    ar.List(building.m_windowParts, TransferWindow);
}

void TransferFormFactors(Archive& ar, Site& site, OldRecords& old) {
    // The two tests exclude each other, so one list is transferred: version 505 uses
    // old.formFactors and leaves the site's list alone, and version 506 does the reverse.
    if (ar.Before(506)) ar.List(old.formFactors, TransferOldFormFactor);
    if (ar.Since(506)) ar.List(site.m_windFormFactors, TransferFormFactor);
}

void TransferShadings(Archive& ar, Building& building) {
    // The layout is chosen once for the whole list. Version 510 takes the old one; 511 takes the
    // new one, but without the angles added at 535 and the triggers added at 541.
    ar.List(building.m_shadings, ar.Since(511) ? TransferShading : TransferOldShading);
}

}  // namespace qel
