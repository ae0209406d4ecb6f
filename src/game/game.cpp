// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "game/scramble.h"

Game::Game(GameView &view, const Settings &settings) : m_view(view), m_settings(settings) {}

void Game::open()
{
    m_cube = cube::startPosition();
    RefreshAll();
    CopyColor();
}

void Game::move(int number)
{
    m_commands.submit([this, number](CommandQueue::Done done) { playMove(number, std::move(done)); });
}

void Game::undo()
{
    m_commands.submit([this](CommandQueue::Done done) { playUndo(std::move(done)); });
}

void Game::reset()
{
    m_commands.submit([this](CommandQueue::Done done) { playReset(std::move(done)); });
}

void Game::scramble()
{
    m_commands.submit([this](CommandQueue::Done done) { playScramble(std::move(done)); });
}

void Game::playMove(int number, Then then)
{
    m_cube = cube::applied(m_cube, cube::moveByNumber(number).permutation);
    // Move 1 has always clicked before the views change; the others after.
    if (number == 1) {
        afterKeyClick([this, number, then = std::move(then)] {
            CopyColor();
            RefreshAll();
            endMove(number, then);
        });
        return;
    }
    CopyColor();
    RefreshAll();
    afterKeyClick([this, number, then = std::move(then)] { endMove(number, then); });
}

void Game::endMove(int number, const Then &then)
{
    m_undo.push(cube::inverseNumber(number));
    m_view.showCounter(m_undo.depth());
    m_logRows.appendMove(number);
    m_view.takeFocus();
    then();
}

void Game::playUndo(Then then)
{
    if (m_undo.isEmpty())
        return then();
    // The reversing move runs like any other and pushes its own reverse on
    // top of the entry it undoes; both go.
    playMove(m_undo.at(0), [this, then = std::move(then)] {
        m_undo.removeTop();
        m_undo.removeTop();
        m_view.showCounter(m_undo.depth());
        then();
    });
}

void Game::playReset(Then then)
{
    m_cube = cube::startPosition();
    m_undo.clear();
    m_view.showCounter(m_undo.depth());
    RefreshAll();
    afterKeyClick([this, then = std::move(then)] {
        m_logRows.removeAllRows();
        m_view.takeFocus();
        CopyColor();
        then();
    });
}

void Game::fillScrambleList()
{
    m_scrambleActions = scramble::shuffledMoves(m_random);
}

void Game::playScramble(Then then)
{
    fillScrambleList();
    m_scrambleActions.resize(scramble::keptEntries(scramble::depthValue(m_view.scrambleDepthText())));
    playReset([this, then = std::move(then)] { scramblePass(0, then); });
}

// The depth is read again before every pass, as the user may change it while
// a move waits for its click. Passes past the kept entries make no move, so
// the scramble ends there.
void Game::scramblePass(std::size_t pass, Then then)
{
    if (pass >= m_scrambleActions.size() || double(pass) > scramble::depthValue(m_view.scrambleDepthText()) - 1)
        return then();
    const std::int32_t number = m_scrambleActions[pass];
    if (number < 1 || number > cube::MoveCount)
        return scramblePass(pass + 1, std::move(then));
    playMove(number, [this, pass, then = std::move(then)] { scramblePass(pass + 1, then); });
}

void Game::afterKeyClick(Then then)
{
    const std::chrono::milliseconds heard =
        m_settings.SoundFlag && m_keyClick ? m_keyClick->play() : std::chrono::milliseconds::zero();
    if (heard <= std::chrono::milliseconds::zero())
        return then();
    m_clock->after(heard, std::move(then));
}

void Game::RefreshAll()
{
    m_view.showNet(m_cube);
}

void Game::CopyColor()
{
    m_picture = cube::snapshotOf(m_cube);
    m_view.showPicture(m_picture);
}
