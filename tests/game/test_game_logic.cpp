// The game without a window: a view that writes down what the game asks of
// it, in order, and presses buttons the way the window does, by handing the
// button's command back to the game.

#include "game/game.h"

#include "support/start_position.h"

#include <QtTest>

#include <functional>

namespace {

class RecordingView : public GameView
{
public:
    Game *game = nullptr;
    QStringList steps;
    QString depthText = QStringLiteral("3");
    // Runs while the key click "plays", as a user's clicks would.
    std::function<void()> duringClick;

    void setOvalFill(cube::Face, int, cube::Colour) override { note(QStringLiteral("net")); }
    void refreshIsometric() override { steps << QStringLiteral("picture"); }
    void pressMoveButton(int number) override { clickMove(number); }
    void pressReset() override { game->submit([this] { game->reset(); }); }
    void showCounter(qsizetype depth) override { steps << QStringLiteral("counter %1").arg(depth); }
    void playKeyClick() override
    {
        steps << QStringLiteral("click");
        if (duringClick)
            std::exchange(duringClick, {})();
    }
    void takeFocus() override { steps << QStringLiteral("focus"); }
    void showMessage(const QString &text) override { steps << text; }
    QString scrambleDepthText() const override { return depthText; }

    // What a click on a button does in the window.
    void clickMove(int number) { game->submit([this, number] { game->move(number); }); }
    void clickUndo() { game->submit([this] { game->undo(); }); }
    void clickScramble() { game->submit([this] { game->scramble(); }); }

private:
    // The 54 ovals of one publish count as one step.
    void note(const QString &step)
    {
        if (steps.isEmpty() || steps.last() != step)
            steps << step;
    }
};

struct PlayedGame
{
    RecordingView view;
    Game game{view};

    PlayedGame()
    {
        view.game = &game;
        game.setRandom(QRandomGenerator(20261212));
        game.model().Setup();
        game.model().LineUp();
        QObject::connect(&game.logRows(), &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int row) {
            view.steps << QStringLiteral("log %1").arg(game.logRows().cellText(row, 1));
        });
        QObject::connect(&game.logRows(), &QAbstractItemModel::modelReset,
                         [this] { view.steps << QStringLiteral("log cleared"); });
        view.steps.clear();
    }

    QStringList undoNames() const
    {
        QStringList names;
        for (qsizetype i = 0; i < game.undoStack().depth(); ++i)
            names << game.undoStack().at(i);
        return names;
    }
    QList<int> loggedMoves()
    {
        QList<int> moves;
        for (int r = 0; r < game.logRows().rowCount(); ++r)
            moves << game.logRows().cellText(r, 1).toInt();
        return moves;
    }
    cube::CubeState start() const { return solvedCube(); }
};

using Command = std::function<void(RecordingView &)>;

} // namespace

Q_DECLARE_METATYPE(Command)

class TestGameLogic : public QObject
{
    Q_OBJECT

private slots:
    // The steps of a move, and of the commands that press moves, in the
    // order the game takes them.
    void stepsInOrder_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("steps");
        using Do = Command;
        QTest::newRow("move 1 clicks before it publishes")
            << Do([](RecordingView &v) { v.clickMove(1); })
            << QStringList{"click", "picture", "net", "counter 1", "log 1", "focus"};
        QTest::newRow("move 12 clicks after")
            << Do([](RecordingView &v) { v.clickMove(12); })
            << QStringList{"picture", "net", "click", "counter 1", "log 12", "focus"};
        QTest::newRow("undo presses the reverse, then trims")
            << Do([](RecordingView &v) {
                   v.clickMove(12);
                   v.steps.clear();
                   v.clickUndo();
               })
            << QStringList{"picture", "net", "click", "counter 2", "log 4", "focus", "counter 0"};
        QTest::newRow("reset")
            << Do([](RecordingView &v) {
                   v.clickMove(5);
                   v.steps.clear();
                   v.pressReset();
               })
            << QStringList{"net", "counter 0", "net", "click", "log cleared", "focus", "picture", "picture"};
        QTest::newRow("undo at the start does nothing") << Do([](RecordingView &v) { v.clickUndo(); })
                                                        << QStringList{};
    }
    void stepsInOrder()
    {
        QFETCH(Command, command);
        QFETCH(QStringList, steps);
        PlayedGame g;
        command(g.view);
        QCOMPARE(g.view.steps, steps);
    }

    // A click that arrives while a move's key click plays runs after that
    // move, not between its permutation and its undo entry.
    void clickDuringAClickWaitsItsTurn()
    {
        PlayedGame g;
        g.view.duringClick = [&] { g.view.clickUndo(); };
        g.view.clickMove(12);
        QCOMPARE(g.loggedMoves(), (QList<int>{12, 4}));
        QVERIFY(g.undoNames().isEmpty());
        QCOMPARE(g.game.model().state(), g.start());
    }

    void unknownUndoEntry()
    {
        PlayedGame g;
        g.view.clickMove(3);
        g.game.undoStack().insertAtTop(QStringLiteral("Sideways"));
        g.view.steps.clear();
        g.view.clickUndo();
        QCOMPARE(g.view.steps, (QStringList{"Not possible!", "counter 1"}));
        QCOMPARE(g.undoNames(), QStringList{"PBF7"});
    }

    // The golden seed gives one scramble; its moves are logged in the list's
    // order and undone by as many Undos.
    void scrambleWithAGoldenSeed()
    {
        PlayedGame g;
        g.view.depthText = QStringLiteral("5");
        g.view.clickScramble();
        const QList<int> moves = g.loggedMoves();
        QCOMPARE(moves, (QList<int>{18, 22, 20, 24, 12}));
        for (int i = 0; i < moves.size(); ++i)
            QCOMPARE(g.game.scrambleActions()[std::size_t(i)], moves[i]);
        for (int i = 0; i < 5; ++i)
            g.view.clickUndo();
        QCOMPARE(g.game.model().state(), g.start());
    }

    // The depth is read again on every pass: lowered during the first
    // move's click, the scramble stops there.
    void scrambleReadsTheDepthOnEveryPass()
    {
        PlayedGame g;
        g.view.depthText = QStringLiteral("8");
        int clicks = 0;
        std::function<void()> countClicks = [&] {
            if (++clicks == 2) // the first is Reset's
                g.view.depthText = QStringLiteral("2");
            g.view.duringClick = countClicks;
        };
        g.view.duringClick = countClicks;
        g.view.clickScramble();
        QCOMPARE(g.loggedMoves().size(), 2);
        QCOMPARE(g.game.undoStack().depth(), 2);
    }
};

QTEST_GUILESS_MAIN(TestGameLogic)
#include "test_game_logic.moc"
