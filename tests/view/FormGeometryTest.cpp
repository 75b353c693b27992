// A form's stored size measures the whole window on one platform and its client area on the other:
// the same stored bounds make a window larger by its frame where they measure the client area, and
// it is the whole window, frame included, that is kept on the screen.
#include <gtest/gtest.h>

#include "platform/view/FormGeometry.h"

namespace polinom {
namespace {

struct TFormGeometryCase {
    const char* Name;
    TFormSize Measured;
    TScreenRect Stored;
    TFormWindowBounds Window;
};

TEST(FormGeometryTest, StoredSizeIsTheOuterOrTheClientSizeAsThePlatformMeasuresIt) {
    const TFrameMargins frame{4, 30, 4, 4};
    const TScreenRect screen{0, 0, 1280, 1024};
    const TFormGeometryCase cases[] = {
        {"outer: the stored bounds are the window's",
         TFormSize::OuterFrame,
         {192, 114, 870, 640},
         {{192, 114, 870, 640}, {196, 144, 862, 606}}},
        {"client: the frame is added around the stored bounds",
         TFormSize::ClientArea,
         {192, 114, 870, 640},
         {{188, 84, 878, 674}, {192, 114, 870, 640}}},
        {"outer at the top edge stays",
         TFormSize::OuterFrame,
         {100, 0, 300, 200},
         {{100, 0, 300, 200}, {104, 30, 292, 166}}},
        {"client at the top edge: its title bar moves it down",
         TFormSize::ClientArea,
         {100, 0, 300, 200},
         {{96, 0, 308, 234}, {100, 30, 300, 200}}},
        {"outer larger than the screen: the window shrinks to it",
         TFormSize::OuterFrame,
         {0, 0, 1300, 1100},
         {{0, 0, 1280, 1024}, {4, 30, 1272, 990}}},
        {"client as large as the screen: the frame does not fit, the client area shrinks",
         TFormSize::ClientArea,
         {4, 30, 1280, 1024},
         {{0, 0, 1280, 1024}, {4, 30, 1272, 990}}},
    };
    for (const TFormGeometryCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TFormWindowBounds window = FormWindowBounds(row.Measured, row.Stored, frame, screen);
        EXPECT_EQ(window.Outer, row.Window.Outer)
            << window.Outer.Left << "," << window.Outer.Top << " " << window.Outer.Width << "x" << window.Outer.Height;
        EXPECT_EQ(window.Client, row.Window.Client) << window.Client.Left << "," << window.Client.Top << " "
                                                    << window.Client.Width << "x" << window.Client.Height;
    }
}

TEST(FormGeometryTest, AnUnknownFrameMakesTheClientAreaTheWholeWindow) {
    const TScreenRect stored{-20, 10, 400, 300};
    for (const TFormSize measured : {TFormSize::OuterFrame, TFormSize::ClientArea}) {
        const TFormWindowBounds window = FormWindowBounds(measured, stored, TFrameMargins{}, {0, 0, 800, 600});
        EXPECT_EQ(window.Outer, (TScreenRect{0, 10, 400, 300}));
        EXPECT_EQ(window.Client, window.Outer);
    }
}

}  // namespace
}  // namespace polinom
