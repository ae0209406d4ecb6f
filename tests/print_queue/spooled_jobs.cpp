// SPDX-License-Identifier: GPL-3.0-or-later
#include "spooled_jobs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

// The id is the file name before its first dot, so "12.txt" gives 12, and a name that is not a
// number gives 0.
std::vector<SpooledJob> spooledJobs(const QString &folder)
{
    std::vector<SpooledJob> jobs;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        SpooledJob job;
        job.id = name.section(QLatin1Char('.'), 0, 0).toInt();
        job.pdf = dir.filePath(QString::number(job.id) + QStringLiteral(".pdf"));
        QFile text(dir.filePath(name));
        // A job counts only once its PDF exists and its text file opens; otherwise it is skipped.
        if (!QFile::exists(job.pdf) || !text.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'));
        // value() gives an empty string for a missing line, so a short text file still yields a
        // job.
        job.title = lines.value(0);
        job.options = lines.value(1);
        jobs.push_back(job);
    }
    // Numeric order by id, so job 10 follows job 9, unlike the name order entryList returns.
    std::sort(jobs.begin(), jobs.end(), [](const SpooledJob &a, const SpooledJob &b) { return a.id < b.id; });
    return jobs;
}

std::vector<QStringList> pageWords(const QString &pdf)
{
    QProcess text;
    // The "-" argument sends the text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    std::vector<QStringList> words;
    for (const QString &page : pages)
        words.push_back(page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    return words;
}

QString pdfInfo(const QString &pdf, const QString &field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return {};
}
