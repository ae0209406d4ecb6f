// SPDX-License-Identifier: GPL-3.0-or-later
// The cube model on its own: every move against a geometric oracle, the
// inverse pairs, the start position and its publishing, and the patterns whose
// results are known.

#include "model/moves.h"
#include "model/start_position.h"

#include <QtTest>

#include <map>

using namespace cube;

namespace {

// ---- A geometric oracle: stickers as (position, normal) on a 3x3x3 grid ----
// x to the right, y up, z towards the viewer in front of the Front face.
struct Vec
{
    int x, y, z;
    friend bool operator==(const Vec &, const Vec &) = default;
    // The defaulted three-way comparison orders by x, then y, then z; Place's own defaulted
    // comparison builds on it, which is what lets Place key the std::map in quarterTurn.
    friend auto operator<=>(const Vec &, const Vec &) = default;
};
// Scalar multiple, used by the rotation in quarterTurn to rebuild a vector from its parts along
// each direction.
Vec operator*(int k, Vec v)
{
    return {k * v.x, k * v.y, k * v.z};
}
Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
int dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Place
{
    Vec position, normal;
    friend auto operator<=>(const Place &, const Place &) = default;
};

// Where sticker (face, 3r + c) sits, following the index pictures: each face
// as seen from outside, the Top with row 2 along the Front, the Bottom with
// row 0 along the Front, the Back seen from behind.
Place placeOf(Face face, int index)
{
    // Row r and column c of the 3x3 index picture; every coordinate comes out as -1, 0 or 1. For
    // example Front index 0 (r 0, c 0) sits at (-1, 1, 1), top-left seen from the front, and Top
    // index 8 (r 2, c 2) at (1, 1, 1), the corner above the Front's right edge.
    const int r = index / 3, c = index % 3;
    switch (face) {
    case Front: return {{c - 1, 1 - r, 1}, {0, 0, 1}};
    case Back: return {{1 - c, 1 - r, -1}, {0, 0, -1}};
    case Top: return {{c - 1, 1, r - 1}, {0, 1, 0}};
    case Bottom: return {{c - 1, -1, 1 - r}, {0, -1, 0}};
    case Left: return {{-1, 1 - r, c - 1}, {-1, 0, 0}};
    case Right: return {{1, 1 - r, 1 - c}, {1, 0, 0}};
    }
    // Reached only for a value outside the six faces, giving a zero position and a zero normal.
    return {};
}

const Vec X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
const Vec FrontN{0, 0, 1}, TopN{0, 1, 0}, BottomN{0, -1, 0}, LeftN{-1, 0, 0}, RightN{1, 0, 0};

// A quarter turn of the layers whose coordinate along `axis` is in `layers`,
// carrying direction `from` to direction `to`.
Permutation quarterTurn(Vec axis, std::vector<int> layers, Vec from, Vec to)
{
    // Keeps the part of w along axis and turns the plane of from and to by a quarter: from goes to
    // to, and to goes to minus from. This needs axis, from and to to be perpendicular unit
    // vectors. With axis X, from FrontN and to TopN, (0, 0, 1) becomes (0, 1, 0) and (0, 1, 0)
    // becomes (0, 0, -1).
    const auto rotate = [&](Vec w) { return dot(w, axis) * axis + dot(w, from) * to + (-dot(w, to)) * from; };
    // Every place holds exactly one sticker, so this map turns a place back into its sticker
    // index.
    std::map<Place, std::uint8_t> stickerAt;
    for (Face f : AllFaces)
        for (int i = 0; i < 9; ++i)
            stickerAt[placeOf(f, i)] = sticker(f, i);

    Permutation p;
    for (Face f : AllFaces) {
        for (int i = 0; i < 9; ++i) {
            const Place place = placeOf(f, i);
            // The dot product with the axis is the sticker's layer, -1, 0 or 1 along that axis;
            // stickers outside the chosen layers leave their entries of p as the
            // default-constructed Permutation has them.
            if (std::find(layers.begin(), layers.end(), dot(place.position, axis)) == layers.end())
                continue;
            // Position and normal both rotate, so a sticker on the face across the axis stays on
            // that face while turning in place, and a side sticker moves onto the next face.
            const Place dest{rotate(place.position), rotate(place.normal)};
            // Stored by destination: the entry for the sticker now at dest names the sticker that
            // came from here. at() throws if the rotated place is not one of the grid's places, so
            // a wrong axis or direction fails loudly instead of adding a key.
            p.source[stickerAt.at(dest)] = sticker(f, i);
        }
    }
    return p;
}

Permutation geometricMove(int number)
{
    // Moves 1-18 turn one layer each and 19-24 turn all three, the whole cube. Each row gives the
    // axis, the layer coordinates and where the layer's Front stickers go; 1 carries the x = -1
    // layer up to the Top and 9 brings the same layer down.
    const std::vector<int> all{-1, 0, 1};
    switch (number) {
    case 1: return quarterTurn(X, {-1}, FrontN, TopN);
    case 2: return quarterTurn(X, {0}, FrontN, TopN);
    case 3: return quarterTurn(X, {1}, FrontN, TopN);
    case 4: return quarterTurn(Y, {1}, FrontN, RightN);
    case 5: return quarterTurn(Y, {0}, FrontN, RightN);
    case 6: return quarterTurn(Y, {-1}, FrontN, RightN);
    case 7: return quarterTurn(X, {1}, FrontN, BottomN);
    case 8: return quarterTurn(X, {0}, FrontN, BottomN);
    case 9: return quarterTurn(X, {-1}, FrontN, BottomN);
    case 10: return quarterTurn(Y, {-1}, FrontN, LeftN);
    case 11: return quarterTurn(Y, {0}, FrontN, LeftN);
    case 12: return quarterTurn(Y, {1}, FrontN, LeftN);
    case 13: return quarterTurn(Z, {1}, TopN, LeftN);
    case 14: return quarterTurn(Z, {0}, TopN, LeftN);
    case 15: return quarterTurn(Z, {-1}, TopN, LeftN);
    case 16: return quarterTurn(Z, {-1}, TopN, RightN);
    case 17: return quarterTurn(Z, {0}, TopN, RightN);
    case 18: return quarterTurn(Z, {1}, TopN, RightN);
    case 19: return quarterTurn(X, all, FrontN, TopN);
    case 20: return quarterTurn(X, all, FrontN, BottomN);
    case 21: return quarterTurn(Y, all, FrontN, LeftN);
    case 22: return quarterTurn(Y, all, FrontN, RightN);
    case 23: return quarterTurn(Z, all, TopN, RightN);
    case 24: return quarterTurn(Z, all, TopN, LeftN);
    }
    // A number outside 1-24 gets a default-constructed Permutation.
    return {};
}

// ---- Helpers ----
CubeState distinctStickers()
{
    CubeState s;
    // The red channel is i itself, so every sticker differs while StickerCount stays under 256; a
    // misplaced sticker then always changes the state, where solid face colours could hide it.
    for (int i = 0; i < StickerCount; ++i)
        s.stickers[i] = qRgb(i, 255 - i, i * 3);
    return s;
}

CubeState play(CubeState s, std::initializer_list<int> moves)
{
    // Moves apply in list order, each to the result of the one before.
    for (int n : moves)
        s = applied(s, moveByNumber(n).permutation);
    return s;
}

const Colour Orange = qRgb(255, 148, 0), White = qRgb(255, 255, 255), Blue = qRgb(0, 0, 255), Green = qRgb(0, 255, 0),
             Yellow = qRgb(255, 255, 0), Red = qRgb(255, 0, 0);

// Each face's colour in the start position; patterns() also reads it for the entries a pattern
// leaves alone.
const std::map<Face, Colour> StartColours = {{Front, Orange}, {Left, White},    {Right, Blue},
                                             {Top, Green},    {Bottom, Yellow}, {Back, Red}};

} // namespace

class TestCubeModel : public QObject
{
    Q_OBJECT

private slots:
    void moveMatchesGeometry_data()
    {
        QTest::addColumn<int>("number");
        // One row per catalogue entry, so every listed move is checked against the oracle.
        for (const Move &m : catalogue())
            QTest::addRow("%d %s", m.number, m.name) << m.number;
    }
    void moveMatchesGeometry()
    {
        QFETCH(int, number);
        QCOMPARE(moveByNumber(number).permutation, geometricMove(number));
    }

    void inverseAndFourTimesRestore_data()
    {
        QTest::addColumn<int>("number");
        for (const Move &m : catalogue())
            QTest::addRow("%s", m.name) << m.number;
    }
    void inverseAndFourTimesRestore()
    {
        QFETCH(int, number);
        const Move &move = moveByNumber(number);
        // The inverse is found by its name, so a name the catalogue lacks shows up here as an
        // empty optional.
        const auto inverse = moveNumberByName(QLatin1StringView(move.inverseName));
        QVERIFY(inverse);
        // The relation is symmetric.
        QCOMPARE(QLatin1StringView(moveByNumber(*inverse).inverseName), QLatin1StringView(move.name));

        const CubeState s = distinctStickers();
        // On distinct stickers, move then inverse and four quarter turns must both give back the
        // start, and one move must change something, so an identity permutation cannot pass.
        QCOMPARE(play(s, {number, *inverse}), s);
        QCOMPARE(play(s, {number, number, number, number}), s);
        QVERIFY(play(s, {number}) != s);
    }

    void inversePairsAreTheButtonsAtBothEnds_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // Within 1-12 each pair turns the same layer opposite ways: 1 and 9 both turn the x = -1
        // layer, up and down; 4 and 12 both turn the y = 1 layer.
        for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{1, 9},
                                                                      {2, 8},
                                                                      {3, 7},
                                                                      {4, 12},
                                                                      {5, 11},
                                                                      {6, 10},
                                                                      {13, 18},
                                                                      {14, 17},
                                                                      {15, 16},
                                                                      {19, 20},
                                                                      {21, 22},
                                                                      {23, 24}})
            QTest::addRow("%d-%d", a, b) << a << b;
    }
    void inversePairsAreTheButtonsAtBothEnds()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QCOMPARE(moveNumberByName(QLatin1StringView(moveByNumber(a).inverseName)), b);
    }

    void namesIgnoreCase()
    {
        // Lookup ignores case, but the name must be in the catalogue: PBF13 has the shape of PBF12
        // and still matches nothing, nor does the empty string.
        QCOMPARE(moveNumberByName(u"pbf12"), 12);
        QCOMPARE(moveNumberByName(u"ROLLCCW"), 24);
        QCOMPARE(moveNumberByName(u"PBF13"), std::nullopt);
        QCOMPARE(moveNumberByName(u""), std::nullopt);
    }

    void startPositionAndSnapshot()
    {
        const CubeState start = startPosition();
        for (auto [face, colour] : StartColours)
            for (int i = 0; i < 9; ++i)
                QCOMPARE(start.at(face, i), colour);
        // The picture's snapshot is black until the first copy; a copy takes
        // the Top, Left and Front and nothing else.
        QCOMPARE(Snapshot().ThisTop[0], Black);
        const CubeState s = distinctStickers();
        const Snapshot copy = snapshotOf(s);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(copy.ThisTop[i], s.at(Top, i));
            QCOMPARE(copy.ThisLeft[i], s.at(Left, i));
            QCOMPARE(copy.ThisFront[i], s.at(Front, i));
        }
    }

    void inverseNumbersMatchTheNames()
    {
        // inverseNumber and the inverseName field must agree for every entry.
        for (const Move &m : catalogue())
            QCOMPARE(moveByNumber(inverseNumber(m.number)).name, m.inverseName);
    }

    void movesFromTheStartPosition_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("face");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QRgb>("colour");
        // Traced through the oracle: move 1 carries the x = -1 layer from Front to Top, so the
        // Front's left column 0, 3, 6 takes the Bottom's Yellow; on the Back, seen from behind,
        // that layer is 2, 5, 8; the Left face turns in place and stays White.
        QTest::newRow("1 front") << 1 << int(Front) << QList<int>{0, 3, 6} << Yellow;
        QTest::newRow("1 top") << 1 << int(Top) << QList<int>{0, 3, 6} << Orange;
        QTest::newRow("1 back") << 1 << int(Back) << QList<int>{2, 5, 8} << Green;
        QTest::newRow("1 bottom") << 1 << int(Bottom) << QList<int>{0, 3, 6} << Red;
        QTest::newRow("1 left") << 1 << int(Left) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << White;
        // Move 18 turns the z = 1 layer Top to Right, which also carries Left to Top, Right to
        // Bottom and Bottom to Left; so Top row 2 takes White and the whole Front stays Orange.
        QTest::newRow("18 top") << 18 << int(Top) << QList<int>{6, 7, 8} << White;
        QTest::newRow("18 right") << 18 << int(Right) << QList<int>{0, 3, 6} << Green;
        QTest::newRow("18 bottom") << 18 << int(Bottom) << QList<int>{0, 1, 2} << Blue;
        QTest::newRow("18 left") << 18 << int(Left) << QList<int>{2, 5, 8} << Yellow;
        QTest::newRow("18 front") << 18 << int(Front) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << Orange;
        // Move 15 turns the z = -1 layer the other way, Top to Left, so Left column 0 takes Green
        // and Right column 2 takes Yellow from the Bottom.
        QTest::newRow("15 left") << 15 << int(Left) << QList<int>{0, 3, 6} << Green;
        QTest::newRow("15 bottom") << 15 << int(Bottom) << QList<int>{6, 7, 8} << White;
        QTest::newRow("15 right") << 15 << int(Right) << QList<int>{2, 5, 8} << Yellow;
        QTest::newRow("15 top") << 15 << int(Top) << QList<int>{0, 1, 2} << Blue;
    }
    void movesFromTheStartPosition()
    {
        QFETCH(int, number);
        QFETCH(int, face);
        QFETCH(QList<int>, indices);
        QFETCH(QRgb, colour);
        const CubeState s = play(startPosition(), {number});
        for (int i : indices)
            QCOMPARE(s.at(Face(face), i), colour);
    }

    void rollsMoveWholeFaces_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<QRgb>>("faces"); // Front, Left, Right, Top, Bottom, Back
        QTest::newRow("19") << 19 << QList<QRgb>{Yellow, White, Blue, Orange, Red, Green};
        QTest::newRow("23") << 23 << QList<QRgb>{Orange, Yellow, Green, White, Blue, Red};
    }
    void rollsMoveWholeFaces()
    {
        QFETCH(int, number);
        QFETCH(QList<QRgb>, faces);
        const CubeState s = play(startPosition(), {number});
        // faces[f] indexes the list by the Face value, so the list follows the order named in the
        // column comment.
        for (Face f : AllFaces)
            for (int i = 0; i < 9; ++i)
                QCOMPARE(s.at(f, i), faces[f]);
    }

    void rollsTurnTheFrontInPlace()
    {
        const CubeState s = distinctStickers();
        const FaceArray front = s.face(Front);
        // Roll 23 turns the cube Top to Right about z, clockwise seen from the front, so the Front
        // keeps its stickers turned clockwise; 24 turns them back.
        QCOMPARE(play(s, {23}).face(Front), turned(front, Turn::Clockwise));
        QCOMPARE(play(s, {24}).face(Front), turned(front, Turn::CounterClockwise));
    }

    void rollEqualsThreeLayerTurns_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<QList<int>>("layers");
        QTest::newRow("19") << 19 << QList<int>{1, 2, 3};
        QTest::newRow("20") << 20 << QList<int>{7, 8, 9};
        QTest::newRow("21") << 21 << QList<int>{10, 11, 12};
        QTest::newRow("22") << 22 << QList<int>{4, 5, 6};
        QTest::newRow("23") << 23 << QList<int>{16, 17, 18};
        QTest::newRow("24") << 24 << QList<int>{13, 14, 15};
    }
    void rollEqualsThreeLayerTurns()
    {
        QFETCH(int, roll);
        QFETCH(QList<int>, layers);
        const CubeState s = distinctStickers();
        const CubeState rolled = play(s, {roll});
        // Sorting first lets next_permutation visit all six orders of the three layers; every
        // order must equal the roll, as turns of parallel layers touch separate stickers.
        std::sort(layers.begin(), layers.end());
        do {
            // Each order starts again from the same s.
            CubeState t = s;
            for (int n : layers)
                t = applied(t, moveByNumber(n).permutation);
            QCOMPARE(t, rolled);
        } while (std::next_permutation(layers.begin(), layers.end()));
    }

    void patterns_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QList<int>>("keep");          // entries that keep the start colour
        QTest::addColumn<QList<QRgb>>("others");       // per face, the colour of the rest
        QTest::addColumn<QList<int>>("keepLeftRight"); // Left and Right may differ

        // Centre dot: every entry but the centre keeps its colour, and each centre takes the
        // colour listed for its face, Blue on the Front.
        QTest::newRow("centre dot") << QList<int>{2, 11, 2, 11, 2, 11, 2, 11} << QList<int>{0, 1, 2, 3, 5, 6, 7, 8}
                                    << QList<QRgb>{Blue, Yellow, Green, Orange, Red, White} << QList<int>{};
        // Checkerboard: corners and centre stay, and every edge takes the opposite face's colour,
        // Red on the Front and Blue on the Left.
        QTest::newRow("checkerboard") << QList<int>{1, 3, 12, 10, 1, 3, 12, 10, 1, 3, 12, 10}
                                      << QList<int>{0, 2, 4, 6, 8}
                                      << QList<QRgb>{Red, Blue, White, Yellow, Green, Orange} << QList<int>{};
        QTest::newRow("cross") << QList<int>{18, 3, 1, 6, 6, 18, 18, 6, 6, 7, 9, 18, 18, 6, 6, 18}
                               << QList<int>{1, 3, 4, 5, 7} << QList<QRgb>{Red, Yellow, Green, Blue, White, Orange}
                               << QList<int>{};
        // Stripes keep the middle row 3, 4, 5 on most faces, but the middle column 1, 4, 7 on Left
        // and Right.
        QTest::newRow("stripes") << QList<int>{18, 18, 3, 3, 18, 18, 15, 15, 3, 3, 18, 15} << QList<int>{3, 4, 5}
                                 << QList<QRgb>{Red, Yellow, Green, Blue, White, Orange} << QList<int>{1, 4, 7};
    }
    void patterns()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QList<int>, keep);
        QFETCH(QList<QRgb>, others);
        QFETCH(QList<int>, keepLeftRight);

        CubeState s = startPosition();
        for (int n : moves)
            s = applied(s, moveByNumber(n).permutation);
        for (Face f : AllFaces) {
            // A non-empty keepLeftRight replaces keep on the Left and Right faces only.
            const QList<int> &kept = (!keepLeftRight.isEmpty() && (f == Left || f == Right)) ? keepLeftRight : keep;
            for (int i = 0; i < 9; ++i) {
                // others is indexed by Face value too, in the column comment's order.
                const QRgb expected = kept.contains(i) ? StartColours.at(f) : others[f];
                QVERIFY2(s.at(f, i) == expected, qPrintable(QStringLiteral("face %1 entry %2").arg(int(f)).arg(i)));
            }
        }
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestCubeModel)
#include "test_cube_model.moc"
