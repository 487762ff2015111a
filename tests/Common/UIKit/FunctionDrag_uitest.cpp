// Dragging a function from a palette tile onto drop targets, played through without Qt's drag
// loop: the runner sends the drag events a real drag would send.

#include <gtest/gtest.h>

#include <QDrag>
#include <QDropEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIKit/FunctionDrag.h"
#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "UiSupport/DragEvents.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

// Made once and handed out by reference, so the fixture, the source, the target and the expected
// logs share the same notification names.
const FunctionDragChannel& channel() {
    static const FunctionDragChannel hcv = FunctionDragChannel::forLine("hcv");
    return hcv;
}
DraggedFunction volumeUp() {
    return {"hcv", 7, QStringLiteral("Volume Up")};
}

// Stands for the functions a line offers: 7, the code of volumeUp(), passes, while 42 and 99 do
// not.
bool knownToTheLine(std::int64_t code) {
    return code >= 0 && code <= 10;
}

// Writes the JSON directly instead of through makeFunctionDragData(), so that a test can also
// build payloads the application would not make.
std::unique_ptr<QMimeData> payload(const QJsonObject& object) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kFunctionDragMimeType),
                  QJsonDocument(object).toJson(QJsonDocument::Compact));
    return data;
}

// A payload that passes as it stands with line "hcv" and code 7. Tests change one field of it, so
// that a refusal has one cause. The code is a QJsonValue so that text or a fraction can take its
// place.
QJsonObject ownPayload(const QString& line, const QJsonValue& code) {
    return {{QStringLiteral("token"), processDragToken()},
            {QStringLiteral("line"), line},
            {QStringLiteral("code"), code},
            {QStringLiteral("title"), QStringLiteral("Volume Up")}};
}

TEST(FunctionDragDecisionTest, OnlyKnownFunctionsOfThisProcessAndLinePass) {
    const auto own = makeFunctionDragData(volumeUp());
    const DropDecision accepted = decideFunctionDrop(own.get(), channel(), knownToTheLine);
    ASSERT_TRUE(accepted.accepted());
    EXPECT_EQ(*accepted.function, volumeUp());
    // Our data offers nothing another application could take.
    EXPECT_FALSE(own->hasText());
    EXPECT_EQ(own->formats(), QStringList{QString::fromLatin1(kFunctionDragMimeType)});

    QJsonObject foreign = ownPayload(QStringLiteral("hcv"), 7);
    // A new UUID has the form of a token but not this process's value, so the payload is refused
    // for its origin and not as malformed.
    foreign[QStringLiteral("token")] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject noTitle = ownPayload(QStringLiteral("hcv"), 7);
    noTitle.remove(QStringLiteral("title"));
    auto text = std::make_unique<QMimeData>();
    text->setText(QStringLiteral("Volume Up"));
    auto garbage = std::make_unique<QMimeData>();
    garbage->setData(QString::fromLatin1(kFunctionDragMimeType), "not json at all");
    auto huge = payload(ownPayload(QStringLiteral("hcv"), 7));
    // setData replaces what the format held before, so this payload is 5,002 bytes: blanks, which
    // JSON permits, and an empty object.
    huge->setData(QString::fromLatin1(kFunctionDragMimeType), QByteArray(5000, ' ') + "{}");

    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
        DropRefusal refusal;
    };
    // A plain array, because the cases own their data and can only be moved, which a vector's
    // initializer list does not allow.
    Case cases[] = {
        {"plain text", std::move(text), DropRefusal::notAFunction},
        {"garbage", std::move(garbage), DropRefusal::malformed},
        {"too large", std::move(huge), DropRefusal::malformed},
        {"code as text", payload(ownPayload(QStringLiteral("hcv"), QStringLiteral("7"))),
         DropRefusal::malformed},
        {"fractional code", payload(ownPayload(QStringLiteral("hcv"), 7.5)),
         DropRefusal::malformed},
        {"no title", payload(noTitle), DropRefusal::malformed},
        {"another process", payload(foreign), DropRefusal::foreignProcess},
        {"another line", payload(ownPayload(QStringLiteral("hpx"), 7)), DropRefusal::otherLine},
        {"unknown code", payload(ownPayload(QStringLiteral("hcv"), 42)),
         DropRefusal::unknownFunction},
    };
    for (Case& c : cases) {
        const DropDecision decision = decideFunctionDrop(c.data.get(), channel(), knownToTheLine);
        EXPECT_FALSE(decision.accepted()) << c.what;
        EXPECT_EQ(decision.refusal, c.refusal) << c.what;
    }
    // No data at all is refused for the same reason as plain text: it does not carry the function
    // format.
    EXPECT_EQ(decideFunctionDrop(nullptr, channel(), knownToTheLine).refusal,
              DropRefusal::notAFunction);
    // With no function to ask which codes are known, even the payload accepted above is refused.
    EXPECT_EQ(decideFunctionDrop(own.get(), channel(), nullptr).refusal,
              DropRefusal::unknownFunction);
}

// Writes what the drop target tells it into a shared log.
class RecordingDelegate final : public FunctionDropDelegate {
  public:
    // The log is kept by reference and must outlive the delegate; the fixture declares it first.
    explicit RecordingDelegate(std::vector<std::string>& log) : log_(log) {}

    bool canHandleDrop(QWidget* view) override {
        log_.push_back("can handle " + name(view));
        // The base class still decides; the override adds no more than the log entry.
        return FunctionDropDelegate::canHandleDrop(view);
    }
    void dropEntered(QWidget* view) override { log_.push_back("enter " + name(view)); }
    DropProposal dropUpdated(QWidget* view, const QPointF& /*position*/) override {
        log_.push_back("update " + name(view));
        // While cancelOver is null it matches no view, so every update proposes a copy.
        return view == cancelOver ? DropProposal::cancel : DropProposal::copy;
    }
    void dropExited(QWidget* view) override { log_.push_back("exit " + name(view)); }
    void performDrop(QWidget* view, const DraggedFunction& function) override {
        log_.push_back("drop " + function.title.toStdString() + " (" +
                       std::to_string(function.code) + ") on " + name(view));
    }
    void dropSessionEnded() override { log_.push_back("session ended"); }

    QWidget* cancelOver = nullptr;

  private:
    static std::string name(QWidget* view) { return view->objectName().toStdString(); }
    std::vector<std::string>& log_;
};

// A drop whose enter no view took. Qt sends a drop only to the view that took the drag's entry,
// and to none here, so it goes to the view's own handler.
Qt::DropAction dropUnannounced(QWidget* view, const QMimeData* data) {
    QDropEvent event(QPointF(view->rect().center()), Qt::CopyAction, data, Qt::LeftButton, {});
    // Starts the event as refused, so that it counts as accepted only if the handler says so. The
    // drop action alone would not tell, since an ignored event can carry one too.
    event.ignore();
    // event() is protected in QWidget but public in QObject, hence the cast.
    static_cast<QObject*>(view)->event(&event);
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

// One window with a palette tile and two targets, tied together by a notification center of the
// fixture's own. The notifications, the source's signals and the delegate's calls all go into one
// log, so a test can check their order across the three.
class FunctionDragTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const std::string& name :
             {channel().willBeginName, channel().movedName, channel().didEndName}) {
            // A notification that carries no session is logged with a suffix, which makes the
            // exact comparisons of the log fail.
            tokens.push_back(center.addObserver(name, [this](const Notification& note) {
                const auto* session = note.object.pointer<FunctionDragSession>();
                log.push_back(note.name + (session != nullptr ? "" : " without session"));
            }));
        }
        window.resize(600, 200);
        tile = new QWidget(&window);  // NOLINT(cppcoreguidelines-owning-memory): window owns it
        tile->setGeometry(10, 10, 160, 45);
        targetA = makeTarget("A", 200);
        targetB = makeTarget("B", 400);
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the tile, its Qt parent, owns it.
        source = new FunctionDragSource(tile, channel(), volumeUp(), center);
        QObject::connect(source, &FunctionDragSource::dragWillBegin,
                         [this] { log.push_back("title grey"); });
        QObject::connect(source, &FunctionDragSource::dragWillEnd,
                         [this](Qt::DropAction) { log.push_back("title normal"); });
        target = std::make_unique<FunctionDropTarget>(channel(), knownToTheLine, delegate, center);
        target->attach(targetA);
        target->attach(targetB);
        window.show();
    }
    void TearDown() override {
        // The target goes first, while the views it is attached to, its delegate and the center it
        // was given still exist.
        target.reset();
        UiFixture::TearDown();
    }

    QWidget* makeTarget(const char* name, int x) {
        auto* view = new QWidget(&window);  // NOLINT(cppcoreguidelines-owning-memory)
        // The delegate logs views by this name.
        view->setObjectName(QString::fromLatin1(name));
        view->setGeometry(x, 10, 150, 100);
        return view;
    }

    // Presses the tile and moves the pointer past the drag distance, as a user starts a drag.
    void pressAndDragTile() {
        // From (20, 20) to (60, 30) the pointer goes 40 across and 10 down, 50 in all, well past
        // Qt's usual start distance of 10.
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(20, 20));
        // A move is caused by no button, so the first button argument is none; the second says
        // that the left one is still held, without which this would be no drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 30), tile->mapToGlobal(QPointF(60, 30)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tile, &move);
    }

    // Members are destroyed in reverse order: the window takes the tile and its source with it
    // while the delegate, the log and the center still stand.
    NotificationCenter center;
    std::vector<NotificationToken> tokens;
    std::vector<std::string> log;
    RecordingDelegate delegate{log};
    QWidget window;
    QWidget* tile = nullptr;
    QWidget* targetA = nullptr;
    QWidget* targetB = nullptr;
    FunctionDragSource* source = nullptr;
    std::unique_ptr<FunctionDropTarget> target;
};

TEST_F(FunctionDragTest, ADropOnATargetTellsEveryStepInOrder) {
    int runs = 0;
    // Runs in place of Qt's drag loop, inside the mouse move that starts the drag. What it returns
    // is taken as the outcome of the drag.
    ScopedFunctionDragRunner runner([&](QDrag& drag, FunctionDragSession& session) {
        ++runs;
        EXPECT_FALSE(drag.pixmap().isNull());
        // Half of 45 is 22.5, which rounds up to 23.
        EXPECT_EQ(drag.hotSpot(), QPoint(80, 23));  // the middle of the 160 x 45 tile
        EXPECT_EQ(session.function(), volumeUp());
        // Uses the data the source itself put on the drag, so the targets read a real payload.
        DragEvents events(drag.mimeData());
        session.move();
        EXPECT_TRUE(events.enter(targetA));
        EXPECT_TRUE(events.move(targetA));
        EXPECT_EQ(target->hoveredView(), targetA);
        events.leave(targetA);
        session.move();
        EXPECT_TRUE(events.enter(targetB));
        EXPECT_TRUE(events.move(targetB));
        EXPECT_EQ(target->lastEnteredView(), targetB);
        return events.drop(targetB);
    });
    pressAndDragTile();
    // The expectations inside the runner count for nothing if it is not called, so the call itself
    // is checked. By now the whole drag is over, as it ran within the mouse move.
    EXPECT_EQ(runs, 1);
    // The title changes before each of the begin and end notifications, and the target tells its
    // delegate of the session's end after the latter. B logs no exit, because the drop ends its
    // hover.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "title grey",
                       channel().willBeginName,
                       channel().movedName,
                       "can handle A",
                       "enter A",
                       "update A",
                       "exit A",
                       channel().movedName,
                       "can handle B",
                       "enter B",
                       "update B",
                       "drop Volume Up (7) on B",
                       "title normal",
                       channel().didEndName,
                       "session ended",
                   }));
    // Spelled out, because the log is compared with the channel's own names and would match even
    // if they were built wrongly.
    EXPECT_EQ(channel().willBeginName, "hcv_touchControlsDragWillBegin");
    EXPECT_FALSE(target->isSessionActive());
    EXPECT_EQ(target->hoveredView(), nullptr);
}

TEST_F(FunctionDragTest, ADragLetGoOutsideEveryTargetStillEnds) {
    ScopedFunctionDragRunner runner([](QDrag& /*drag*/, FunctionDragSession& session) {
        session.move();
        session.move();
        session.move();
        return Qt::IgnoreAction;
    });
    // Starts the drag without the mouse gesture and hands back what the runner returned.
    EXPECT_EQ(source->startDrag(), Qt::IgnoreAction);
    EXPECT_EQ(log,
              (std::vector<std::string>{"title grey", channel().willBeginName, channel().movedName,
                                        channel().movedName, channel().movedName, "title normal",
                                        channel().didEndName}));
    // The targets saw nothing of it, so they hear no end either.
}

TEST_F(FunctionDragTest, ForeignAndUnknownDataIsRefusedAtTheTargets) {
    QJsonObject foreign = ownPayload(QStringLiteral("hcv"), 7);
    foreign[QStringLiteral("token")] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The first has a known code but a foreign token, the second this process's token but a code
    // above 10, so each fails one check.
    const std::array<std::unique_ptr<QMimeData>, 2> refused{
        payload(foreign), payload(ownPayload(QStringLiteral("hcv"), 99))};
    for (const auto& data : refused) {
        DragEvents events(data.get());
        EXPECT_FALSE(events.enter(targetA));
        // A drop that arrives all the same is refused too.
        EXPECT_EQ(dropUnannounced(targetA, data.get()), Qt::IgnoreAction);
    }
    // An empty log shows that the data was refused before the delegate was even asked whether it
    // can handle a drop. The front entry is read only when the check fails, and then there is one.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FALSE(target->isSessionActive());
}

TEST_F(FunctionDragTest, ACancelProposalKeepsTheFunctionFromBeingDropped) {
    delegate.cancelOver = targetA;
    const auto data = makeFunctionDragData(volumeUp());
    DragEvents events(data.get());
    // Entering is still accepted, since the proposal is asked for when the pointer moves. The
    // cancel holds for A alone: the same drag is then accepted over B.
    EXPECT_TRUE(events.enter(targetA));
    EXPECT_FALSE(events.move(targetA));
    EXPECT_TRUE(events.enter(targetB));
    EXPECT_TRUE(events.move(targetB));
}

TEST_F(FunctionDragTest, ATileGoneDuringTheDragEndsItCleanly) {
    ScopedFunctionDragRunner runner([this](QDrag& drag, FunctionDragSession& /*session*/) {
        DragEvents events(drag.mimeData());
        events.enter(targetA);
        // The source is deleted while its own startDrag() is still running, so that method must
        // not touch its members once the runner returns. Clearing the pointer keeps the fixture
        // from holding a deleted tile.
        delete tile;  // the palette closed while the user was dragging, and its source with it
        tile = nullptr;
        // The drop comes after the tile is gone, so the drag and its data must not depend on it.
        return events.drop(targetA);
    });
    EXPECT_EQ(source->startDrag(), Qt::CopyAction);
    EXPECT_EQ(log.front(), "title grey");
    EXPECT_EQ(log.back(), "session ended");
    // The end is still announced, so other listeners do not wait for it in vain. The title's
    // return to normal is a signal of the deleted source, whose connections went with it, so it
    // must be absent.
    EXPECT_NE(std::find(log.begin(), log.end(), channel().didEndName), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "title normal"), log.end());
}

}  // namespace
}  // namespace quorvel::testing
