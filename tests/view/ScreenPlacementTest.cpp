// A window kept on its screen: it stays where it was stored when it fits, and otherwise moves
// no further, and shrinks no more, than it must.
#include <gtest/gtest.h>

#include "platform/view/ScreenPlacement.h"

namespace polinom {
namespace {

struct TPlacementCase {
    const char* Name;
    TScreenRect Frame;
    TScreenRect Available;
    TScreenRect Placed;
};

TEST(ScreenPlacementTest, MovesAndShrinksAWindowOnlyAsFarAsItsScreenNeeds) {
    const TScreenRect screen{0, 0, 1280, 1024};
    const TPlacementCase cases[] = {
        {"inside: the stored place stands", {192, 114, 870, 640}, screen, {192, 114, 870, 640}},
        {"touching every edge stands", {0, 0, 1280, 1024}, screen, {0, 0, 1280, 1024}},
        {"past the right edge moves left", {600, 114, 870, 640}, screen, {410, 114, 870, 640}},
        {"past the bottom edge moves up", {192, 500, 870, 640}, screen, {192, 384, 870, 640}},
        {"past the left and top edges moves right and down", {-50, -20, 870, 640}, screen, {0, 0, 870, 640}},
        {"the stored form at 2x, on 640x512", {192, 114, 870, 640}, {0, 0, 640, 512}, {0, 0, 640, 512}},
        {"too wide only: as wide as fits, height and top kept",
         {192, 50, 870, 400},
         {0, 0, 640, 512},
         {0, 50, 640, 400}},
        {"a screen that starts elsewhere, with a panel on top",
         {1300, 10, 300, 200},
         {1280, 30, 1024, 738},
         {1300, 30, 300, 200}},
        {"right of a second screen's area", {2200, 100, 300, 200}, {1280, 30, 1024, 738}, {2004, 100, 300, 200}},
    };
    for (const TPlacementCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TScreenRect placed = KeepInside(row.Frame, row.Available);
        EXPECT_EQ(placed, row.Placed) << placed.Left << "," << placed.Top << " " << placed.Width << "x"
                                      << placed.Height;
    }
}

// A message box goes over the middle of its owner, and stays on the screen when the owner does not.
TEST(ScreenPlacementTest, CentresABoxOverItsOwnerWithinTheScreen) {
    const TScreenRect screen{0, 0, 1280, 1024};
    EXPECT_EQ(CentredOver({192, 114, 870, 640}, 200, 100, screen), (TScreenRect{527, 384, 200, 100}));
    EXPECT_EQ(CentredOver(screen, 201, 101, screen), (TScreenRect{539, 461, 201, 101}));
    EXPECT_EQ(CentredOver({1200, 900, 400, 300}, 300, 200, screen), (TScreenRect{980, 824, 300, 200}));
    EXPECT_EQ(CentredOver({-500, -400, 300, 200}, 300, 200, screen), (TScreenRect{0, 0, 300, 200}));
}

}  // namespace
}  // namespace polinom
