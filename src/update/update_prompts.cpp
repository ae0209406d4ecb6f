#include "update/update_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

void StandardUpdatePrompts::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

UpgradeChoice StandardUpdatePrompts::askUpgrade(QWidget *parent, const UpgradeOffer &offer)
{
    QMessageBox box(QMessageBox::Question, offer.title, offer.message,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The version and the description come from the web site: show them as
    // they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(offer.explanation);
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton *website = box.addButton(QStringLiteral("Go to Website"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();

    const QAbstractButton *pressed = box.clickedButton();
    if (pressed == website)
        return UpgradeChoice::GoToWebsite;
    if (pressed == box.button(QMessageBox::Ok))
        return UpgradeChoice::Download;
    return UpgradeChoice::Cancel;
}

void StandardUpdatePrompts::beep()
{
    QApplication::beep();
}

bool StandardUpdatePrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
