#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include <sys/stat.h>

namespace vantle::test {

// Waits until every file of `folder` was last changed longer ago than the
// stores' window of untrusted stamps (100 ms), so the next read may keep it
// and a digest of the stamps may be taken. The file system stamps with the
// real clock, which a test cannot pin.
inline void awaitTrustedStamps(const QString& folder)
{
    constexpr qint64 kWindowNs = 100'000'000;
    const auto newest = [&folder] {
        qint64 latest = 0;
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat st {
            };
            if (::stat(QFile::encodeName(info.filePath()).constData(), &st) == 0)
                latest = std::max({ latest, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                    qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec });
        }
        return latest;
    };
    const qint64 latest = newest();
    ASSERT_TRUE(QTest::qWaitFor(
        [latest] {
            timespec now {};
            clock_gettime(CLOCK_REALTIME, &now);
            // As the stores judge it: a stamp that far from now either way.
            const qint64 age = qint64(now.tv_sec) * 1000000000 + now.tv_nsec - latest;
            return age >= kWindowNs || age <= -kWindowNs;
        },
        5000));
}

} // namespace vantle::test
