// The program's start-up on the Qt window system: CreateForm, Run and the close, with the real
// message boxes answered as a person would.
#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "ModalBoxAnswerer.h"
#include "QtTest.h"
#include "Utf8.h"
#include "app/Unit1.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/MemoPeer.h"
#include "platform/qt/MessageBox.h"
#include "polinom/platform/Dialogs.h"
#include "polinom/platform/StringList.h"
#include "tests/support/ConstructionMessages.h"

namespace polinom {
namespace {

using test_support::kConstructionMessages;

class StartUpTest : public TQtTest {
protected:
    void SetUp() override {
        FApplication.emplace();
        Application->Initialize();
        Application->CreateForm(Form1);
    }
    void TearDown() override {
        FApplication.reset();
        TQtTest::TearDown();
    }

    TMemoView& MemoView() const {
        auto* peer = dynamic_cast<TQtMemoPeer*>(Form1->Polinom1->Peer());
        if (peer == nullptr) throw std::logic_error("Polinom1 has no Qt window");
        return *peer->View();
    }

    TModalBoxAnswerer FAnswerer;
    std::optional<TApplication> FApplication;
};

TEST_F(StartUpTest, ShowsTheFiveConstructionMessagesInOrderAndNoOther) {
    EXPECT_EQ(FAnswerer.Messages(), kConstructionMessages);
}

TEST_F(StartUpTest, Polinom1HasItsStoredPropertiesAndAnEmptyReadOnlyMemo) {
    ASSERT_NE(Form1->Polinom1, nullptr);
    const TPolinom& polinom = *Form1->Polinom1;
    EXPECT_EQ(polinom.Name(), "Polinom1");
    EXPECT_EQ(polinom.Parent(), Form1);
    EXPECT_EQ(polinom.Owner(), Form1);
    EXPECT_EQ(polinom.Delimiter(), ',');
    ASSERT_EQ(polinom.Polinoms()->Count(), 2);
    EXPECT_EQ(polinom.Polinoms()->Get(0), "1,2,3");
    EXPECT_EQ(polinom.Polinoms()->Get(1), "4,5,6");
    EXPECT_EQ(polinom.Text(), "");
    EXPECT_TRUE(polinom.ReadOnly());

    // The real text box: in the form's window, at the stored place, showing nothing.
    const TMemoView& view = MemoView();
    EXPECT_EQ(view.parentWidget(), WidgetOf(*Form1));
    EXPECT_EQ(view.geometry(), QRect(56, 192, 340, 105));
    EXPECT_EQ(MemoView().VisibleLines(), QStringList{QString()});
}

TEST_F(StartUpTest, Polinom1ReadsToAScreenReaderAsAnEmptyReadOnlyTextAreaNamedPolinom1) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&MemoView());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Polinom1");
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->characterCount(), 0);
}

TEST_F(StartUpTest, Form1Is870By640CaptionedForm1InTheFormsFontAndColour) {
    Form1->Show();
    const QWidget* window = WidgetOf(*Form1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QRect(192, 114, 870, 640));
    EXPECT_EQ(window->windowTitle(), "Form1");
    EXPECT_EQ(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));
    EXPECT_EQ(window->font().pixelSize(), 11);
    EXPECT_EQ(MemoView().font(), window->font());
    EXPECT_FALSE(window->windowIcon().isNull());
    // A frame named by its caption, which a screen reader says and reads as the window's title.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(window));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Form1");
    Form1->Close();
}

// Run a second time at twice the scale, where the screen is 640x512 to the program.
TEST_F(StartUpTest, Form1StaysOnItsScreen) {
    Form1->Show();
    const QWidget* window = WidgetOf(*Form1);
    const QRect stored(192, 114, 870, 640);
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize frame_size = frame.size() - window->geometry().size();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    if (area.contains(stored.marginsAdded(window->windowHandle()->frameMargins()))) {
        EXPECT_EQ(window->geometry(), stored) << "moved though it fitted";
    } else {
        EXPECT_EQ(frame.size(), (stored.size() + frame_size).boundedTo(area.size())) << "smaller than fits";
    }
    Form1->Close();
}

TEST_F(StartUpTest, AssigningPolinomsShowsTheResultInTheMemoView) {
    Form1->Show();
    TStringList lines;
    lines.Add("1,2,3");
    lines.Add("4,5,6");
    Form1->Polinom1->SetPolinoms(&lines);
    // The text changed after the last box closed: the window must still repaint by itself.
    const int paints = MemoView().PaintCount();
    QApplication::processEvents();
    EXPECT_GT(MemoView().PaintCount(), paints) << "the memo view was not repainted after its text changed";

    const std::vector<AnsiString> assignment_messages = {"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\n", "", ""};
    EXPECT_EQ(std::vector<AnsiString>(FAnswerer.Messages().begin() + 5, FAnswerer.Messages().end()),
              assignment_messages);
    const QStringList shown = {QString::fromUtf8("Полином 1: 1+2*(x^1)+3*(x^2)"),
                               "",
                               QString::fromUtf8("Полином 2: 4+5*(x^1)+6*(x^2)"),
                               "",
                               QString::fromUtf8("Результат:  5+7*(x^1)+9*(x^2)"),
                               "",
                               ""};
    EXPECT_EQ(MemoView().VisibleLines(), shown);

    // What a person sees: text drawn where the memo's first line is.
    const QImage shot = WidgetOf(*Form1)->grab().toImage();
    const QDir directory(POLINOM_SCREENSHOT_DIR);
    ASSERT_TRUE(directory.mkpath("."));
    EXPECT_TRUE(shot.save(directory.filePath("polinom-after-assignment.png")));
    const QRect first_line(56 + 4, 192 + 3, 200, MemoView().LineHeight());
    int dark_pixels = 0;
    for (int y = first_line.top(); y <= first_line.bottom(); ++y) {
        for (int x = first_line.left(); x <= first_line.right(); ++x) dark_pixels += qGray(shot.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark_pixels, 100);
    Form1->Close();
}

// After a box closes no window is active for a moment: the next box must not take that for a
// reason to move to the screen's centre.
TEST_F(StartUpTest, EveryBoxOfAnAssignmentIsCentredOverTheForm) {
    Form1->Show();
    QWidget* form = WidgetOf(*Form1);
    std::vector<QWidget*> owners;
    std::vector<QPoint> centres;
    FAnswerer.SetInspector([&owners, &centres](TMessageBox& box) {
        owners.push_back(box.parentWidget());
        centres.push_back(box.geometry().center());
    });
    TStringList lines;
    lines.Add("1,2,3");
    lines.Add("4,5,6");
    Form1->Polinom1->SetPolinoms(&lines);
    ASSERT_EQ(owners.size(), 5U);
    for (std::size_t box = 0; box < owners.size(); ++box) {
        SCOPED_TRACE("box " + std::to_string(box + 1));
        EXPECT_EQ(owners[box], form);
        // Boxes of one or two lines differ in height by a line: their centres by half of one.
        EXPECT_LE((centres[box] - form->geometry().center()).manhattanLength(), MemoView().LineHeight());
    }
    Form1->Close();
}

TEST_F(StartUpTest, ClosingTheMainWindowEndsTheLoopWithNoFurtherMessage) {
    QTimer::singleShot(0, [] {
        QWidget* window = WidgetOf(*Form1);
        ASSERT_TRUE(window != nullptr && window->isVisible());
        window->close();
    });
    bool gave_up = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&gave_up] {
        gave_up = true;
        Application->Terminate();
    });
    watchdog.start(std::chrono::seconds(5));

    Application->Run();

    EXPECT_FALSE(gave_up) << "the event loop went on after the main window was closed";
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(WidgetOf(*Form1)->isVisible());
    EXPECT_EQ(FAnswerer.Messages(), kConstructionMessages);
}

TEST_F(StartUpTest, LaterBoxesStayModalAfterTheMainFormGoesOutsideTheLoop) {
    // Destroying the main form ends the application, with no event loop running.
    FApplication.reset();
    QTimer::singleShot(0, [] { ShowMessage("Addition"); });
    ASSERT_TRUE(FAnswerer.WaitForMessages(kConstructionMessages.size() + 1)) << "the box closed by itself";
    EXPECT_EQ(FAnswerer.Messages().back(), "Addition");
}

}  // namespace
}  // namespace polinom
