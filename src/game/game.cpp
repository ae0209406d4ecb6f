#include "game/game.h"

#include "game/scramble.h"

#include <QCoreApplication>

Game::Game(GameView &view) : m_view(view), m_model(&view) {}

// Every move runs these steps in this order, whoever pressed its button: a
// click, Undo or Scramble.
void Game::move(int number)
{
    const cube::Move &move = cube::moveByNumber(number);

    m_model.apply(move);
    // Move 1 has always clicked before the views change; the others after.
    if (number == 1)
        m_view.playKeyClick();
    m_model.CopyColor();
    m_model.RefreshAll();
    if (number != 1)
        m_view.playKeyClick();

    m_undo.insertAtTop(QLatin1StringView(move.inverseName));
    m_view.showCounter(m_undo.depth());

    m_logRows.appendMove(number);

    m_view.takeFocus();
}

void Game::undo()
{
    if (m_undo.isEmpty())
        return;
    const QString reversing = m_undo.at(0);
    const auto number = cube::moveNumberByName(reversing);
    if (!number) {
        m_view.showMessage(QStringLiteral("Not possible!"));
        // An entry no move can undo is dropped on its own: trimming two
        // entries here would also throw away a real move, and the cube could
        // no longer be walked back to the start.
        m_undo.removeTop();
        m_view.showCounter(m_undo.depth());
        return;
    }
    pressMoveButton(*number);
    // The move just pushed its own reverse on top of the entry it undid, and
    // the counter shows that depth.
    if (m_undo.depth() > 1) {
        m_undo.removeTop();
        m_undo.removeTop();
        m_view.showCounter(m_undo.depth());
    }
}

void Game::reset()
{
    m_model.LineUp();
    m_undo.clear();
    m_view.showCounter(m_undo.depth());
    m_model.RefreshAll();
    m_view.playKeyClick();
    m_logRows.removeAllRows();
    m_view.takeFocus();
    m_model.CopyColor();
    m_view.refreshIsometric();
}

void Game::fillScrambleList()
{
    m_scrambleActions = scramble::shuffledMoves(m_random, [] { QCoreApplication::processEvents(); });
}

void Game::scramble()
{
    fillScrambleList();
    m_scrambleActions.resize(scramble::keptEntries(scramble::depthValue(m_view.scrambleDepthText())));

    pressReset();

    // The depth is read again before every pass, as the user may change it
    // while a move waits for its click. Passes past the kept entries make no
    // move, so the loop stops there.
    for (std::size_t i = 0;
         i < m_scrambleActions.size() && double(i) <= scramble::depthValue(m_view.scrambleDepthText()) - 1;
         ++i) {
        const std::int32_t number = m_scrambleActions[i];
        if (number >= 1 && number <= cube::MoveCount)
            pressMoveButton(number);
        QCoreApplication::processEvents();
    }
}

void Game::pressMoveButton(int number)
{
    m_commands.pressFromCommand([this, number] { m_view.pressMoveButton(number); });
}

void Game::pressReset()
{
    m_commands.pressFromCommand([this] { m_view.pressReset(); });
}
