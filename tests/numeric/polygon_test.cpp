/*
 * Checks the overlap of two polygons, both its area and its number of corners. The unit square is
 * laid over shapes that contain, cut, touch or miss it. Neither the direction of the corners nor
 * the order of the arguments may change the area.
 */
#include "numeric/polygon.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

const Polygon kSquare{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(Polygon, OverlapsHaveTheirAreaWhicheverIsTheFrame) {
    const struct {
        const char* name;
        Polygon shape;
        double area;
        size_t corners;
    } cases[] = {
        {"the same", kSquare, 1, 4},
        {"the same, the other way round", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 4},
        {"inside", {{0.2, 0.2}, {0.7, 0.2}, {0.7, 0.6}, {0.2, 0.6}}, 0.2, 4},
        {"over a corner", {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}, 0.25, 4},
        {"a diamond that cuts all corners", {{0.5, -0.25}, {1.25, 0.5}, {0.5, 1.25}, {-0.25, 0.5}}, 0.875, 8},
        {"along the diagonal", {{-1, -1}, {2, 2}, {2, -1}}, 0.5, 3},
        {"sharing a side", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 0, 2},
        {"apart", {{2, 0}, {3, 0}, {3, 1}, {2, 1}}, 0, 0},
        {"corners that round to one", {{0.0002, 0}, {1, 0}, {0, 1}, {0, 0.0002}}, 0.5, 3},
        {"empty", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(PolygonOverlapArea(kSquare, c.shape), c.area, 1e-12);
        EXPECT_NEAR(PolygonOverlapArea(c.shape, kSquare), c.area, 1e-12);
        EXPECT_EQ(PolygonOverlap(kSquare, c.shape).size(), c.corners);
    }
}

TEST(Polygon, AShapeWithFarCornersIsClippedAccurately) {
    const double far = 1e16;
    // Doubles near 1e16 lie 2 apart, so the 1 in these far corners is lost. The edge x + y = 1
    // must still halve the square.
    EXPECT_NEAR(PolygonOverlapArea(kSquare, {{0, 1}, {1, 1}, {1 + far, 1 - far}, {far, 1 - far}}), 0.5, 1e-12);
}

}  // namespace
}  // namespace qel
