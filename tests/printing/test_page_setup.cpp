// SPDX-License-Identifier: GPL-3.0-or-later
// The Page Setup command and the text it keeps for the run.

#include "support/fake_print_dialogs.h"

#include "printing/page_setup_command.h"
#include "printing/page_setup_text.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

class TestPageSetup : public QObject
{
    Q_OBJECT

private slots:
    // The rows vary paper, orientation, units and margins, so the round trip must keep a custom
    // millimetre size, inch margins and zero margins alike.
    void textKeepsTheLayout_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait, points") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                            QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        QTest::newRow("Letter landscape, inches") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                                 QMarginsF(0.25, 0.5, 0.75, 1), QPageLayout::Inch);
        QTest::newRow("custom paper, millimetres")
            << QPageLayout(QPageSize(QSizeF(100.5, 150.25), QPageSize::Millimeter), QPageLayout::Portrait,
                           QMarginsF(3, 4, 5, 6), QPageLayout::Millimeter);
        QTest::newRow("no margins") << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(),
                                                   QPageLayout::Point);
    }

    void textKeepsTheLayout()
    {
        QFETCH(QPageLayout, layout);
        // The layout is written to text and read back. A refused text gives an empty result, which
        // fails the QVERIFY below.
        const auto back = pageLayoutFromText(pageSetupText(layout));
        QVERIFY(back);
        QCOMPARE(back->orientation(), layout.orientation());
        QCOMPARE(back->units(), layout.units());
        QVERIFY(back->pageSize().isEquivalentTo(layout.pageSize()));
        // Paint rects are compared in points within 0.01, since converting inches or millimetres
        // need not round-trip exactly. On failure, the read-back rect is printed.
        const QRectF expected = layout.paintRect(QPageLayout::Point);
        const QRectF actual = back->paintRect(QPageLayout::Point);
        QVERIFY2(std::abs(actual.left() - expected.left()) < 0.01 && std::abs(actual.top() - expected.top()) < 0.01
                     && std::abs(actual.width() - expected.width()) < 0.01
                     && std::abs(actual.height() - expected.height()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(actual.left())
                                .arg(actual.top())
                                .arg(actual.width())
                                .arg(actual.height())));
    }

    void foreignTextIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Each bad row starts from a good text, so the one field changed is what must cause the
        // refusal.
        const QString good = pageSetupText(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                       QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        QTest::newRow("empty") << QString();
        QTest::newRow("other program's text") << QStringLiteral("paper=A4 orientation=portrait");
        QTest::newRow("field missing") << QString(good).replace(QRegularExpression(QStringLiteral(";units=\\d+")),
                                                                QString());
        QTest::newRow("bad orientation") << QString(good).replace(QStringLiteral("portrait"),
                                                                  QStringLiteral("sideways"));
        // Putting "-" after "margins=" makes the first margin negative.
        QTest::newRow("negative margin") << QString(good).replace(QStringLiteral("margins="),
                                                                  QStringLiteral("margins=-"));
        QTest::newRow("no number") << QString(good).replace(QStringLiteral("size="), QStringLiteral("size=x"));
        // Margins of 500 pt left and right are wider than A4's 595 pt width, so no printable area
        // would be left.
        QTest::newRow("margins wider than the page") << QString(good).replace(
            QRegularExpression(QStringLiteral("margins=[^;]*")), QStringLiteral("margins=500,0,500,0"));
    }

    void foreignTextIsRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!pageLayoutFromText(text));
    }

    void confirmStoresTheChosenPage()
    {
        const QPageLayout chosen(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20),
                                 QPageLayout::Point);
        FakePrintDialogs dialogs;
        dialogs.chosenLayout = chosen;
        QString pageSetup;
        // Constructing the command runs it at once. The fake shows the dialog, and the confirmed
        // layout is written into pageSetup, which is taken by reference.
        PageSetupCommand(pageSetup, dialogs);
        QCOMPARE(dialogs.pageSetupShown, 1);
        const auto stored = pageLayoutFromText(pageSetup);
        QVERIFY(stored);
        QCOMPARE(stored->paintRect(QPageLayout::Point), chosen.paintRect(QPageLayout::Point));
        QCOMPARE(stored->orientation(), QPageLayout::Landscape);

        // The next Page Setup starts from the stored page.
        FakePrintDialogs again;
        // The second run gets the text written by the first and a fresh fake. That fake records
        // the layout the dialog was opened with.
        PageSetupCommand(pageSetup, again);
        QCOMPARE(again.layoutShownInPageSetup.paintRect(QPageLayout::Point), chosen.paintRect(QPageLayout::Point));
    }

    void cancelKeepsTheStoredText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("page stored") << pageSetupText(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                                  QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    }

    void cancelKeepsTheStoredText()
    {
        QFETCH(QString, before);
        FakePrintDialogs dialogs;
        // With confirmPageSetup false the fake reports a cancelled dialog, so its A3 layout must
        // not reach the text.
        dialogs.confirmPageSetup = false;
        dialogs.chosenLayout =
            QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point);
        QString pageSetup = before;
        PageSetupCommand(pageSetup, dialogs);
        QCOMPARE(dialogs.pageSetupShown, 1);
        // This holds for an empty text and for a stored one: cancelling neither clears nor
        // overwrites what was there.
        QCOMPARE(pageSetup, before);
    }
};

QTEST_MAIN(TestPageSetup)
#include "test_page_setup.moc"
