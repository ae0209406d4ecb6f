#include "spooled_jobs.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

std::vector<SpooledJob> spooledJobs(const QString &folder)
{
    std::vector<SpooledJob> jobs;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        SpooledJob job;
        job.id = name.section(QLatin1Char('.'), 0, 0).toInt();
        job.pdf = dir.filePath(QString::number(job.id) + QStringLiteral(".pdf"));
        QFile text(dir.filePath(name));
        if (!QFile::exists(job.pdf) || !text.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'));
        job.title = lines.value(0);
        job.options = lines.value(1);
        jobs.push_back(job);
    }
    std::sort(jobs.begin(), jobs.end(), [](const SpooledJob &a, const SpooledJob &b) { return a.id < b.id; });
    return jobs;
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
