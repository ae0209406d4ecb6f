// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jobs the private print queue saved: FOLDER/<id>.pdf with FOLDER/<id>.txt
// (the job's title, then its options), read back with poppler's tools.

#include <QString>
#include <QStringList>

#include <vector>

struct SpooledJob
{
    int id = 0;
    QString pdf;
    QString title;
    QString options;
};

// The saved jobs, oldest first.
std::vector<SpooledJob> spooledJobs(const QString &folder);

// The words of each page in the order they were drawn (pdftotext -raw),
// whichever way the page is turned on its sheet.
std::vector<QStringList> pageWords(const QString &pdf);

// What pdfinfo says: "Pages", "Page size" and the like.
QString pdfInfo(const QString &pdf, const QString &field);
