// SPDX-License-Identifier: GPL-3.0-or-later
// The sequences of the patterns text, clicked on a cube in its start
// position, draw the patterns they are named after.

#include "model/moves.h"
#include "ui/info/info_texts.h"

#include <QMap>
#include <QTest>

using namespace cube;

namespace {

// Each face starts in a colour of its own: the face's number.
CubeState startPosition()
{
    // A sticker's colour is the face it started on, so after any moves the colour of a sticker
    // still names the face it came from.
    CubeState state;
    for (Face face : AllFaces)
        for (int i = 0; i < 9; ++i)
            state.set(face, i, face);
    return state;
}

Face opposite(Face face)
{
    switch (face) {
    case Front: return Back;
    case Back: return Front;
    case Left: return Right;
    case Right: return Left;
    case Top: return Bottom;
    case Bottom: return Top;
    }
    // Reached only by a value outside the six faces listed in the switch.
    return face;
}

// "Name:  1, 2, 3" lines of the patterns text, by name.
QMap<QString, QList<int>> patternMoves()
{
    QMap<QString, QList<int>> patterns;
    for (const QString &line : infoTexts::patterns().split(QLatin1Char('\n'))) {
        // Two spaces after the colon mark a pattern line; headings and prose without them are
        // skipped, and a line such as "Checkerboard:  3, 5" gives the name "Checkerboard" and the
        // text from three places on.
        const qsizetype colon = line.indexOf(QStringLiteral(":  "));
        if (colon < 0)
            continue;
        QList<int> moves;
        // toInt gives 0 for text that is not a number, and 0 fails the 1 to MoveCount range check
        // in everyPatternNamesValidMoves.
        for (const QString &number : line.mid(colon + 3).split(QStringLiteral(", ")))
            moves.append(number.toInt());
        // insert replaces an earlier entry of the same name, so a repeated name counts once
        // towards the twelve.
        patterns.insert(line.left(colon), moves);
    }
    return patterns;
}

} // namespace

class PatternsOnCubeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPatternNamesValidMoves();
    void checkerboard();
    void centerDot();
};

void PatternsOnCubeTest::everyPatternNamesValidMoves()
{
    const auto patterns = patternMoves();
    QCOMPARE(patterns.size(), 12);
    for (auto it = patterns.cbegin(); it != patterns.cend(); ++it) {
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
        for (int move : it.value())
            QVERIFY2(move >= 1 && move <= MoveCount, qPrintable(it.key()));
    }
}

void PatternsOnCubeTest::checkerboard()
{
    CubeState state = startPosition();
    // value() gives an empty list for a missing name, which leaves the start position and fails
    // the check below.
    for (int move : patternMoves().value(QStringLiteral("Checkerboard")))
        state = applied(state, moveByNumber(move).permutation);

    for (Face face : AllFaces) {
        for (int i = 0; i < 9; ++i) {
            // Even places keep the face's colour and odd places must show the opposite face's
            // colour, e.g. Front sticker 1 must be Back's colour.
            const Colour expected = i % 2 == 0 ? face : opposite(face);
            QVERIFY2(state.at(face, i) == expected,
                     qPrintable(QStringLiteral("face %1 sticker %2").arg(int(face)).arg(i)));
        }
    }
}

void PatternsOnCubeTest::centerDot()
{
    CubeState state = startPosition();
    for (int move : patternMoves().value(QStringLiteral("Center Dot")))
        state = applied(state, moveByNumber(move).permutation);

    for (Face face : AllFaces) {
        QVERIFY(state.at(face, 4) != Colour(face));
        for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
            QCOMPARE(state.at(face, i), Colour(face));
    }
}

QTEST_MAIN(PatternsOnCubeTest)
#include "test_patterns_on_cube.moc"
