#include "ui/recentdesigns.h"

#include <QFileInfo>
#include <QSettings>

namespace ferolan {
namespace {

const QString kKey = QStringLiteral("recentDesigns");

// The same file reached by two paths (a link, "..") is one entry.
bool SameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return canonicalA.isEmpty() ? QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath()
                                : canonicalA == QFileInfo(b).canonicalFilePath();
}

}  // namespace

QStringList RecentDesigns() {
    QSettings settings;
    const QStringList stored = settings.value(kKey).toStringList();
    QStringList existing;
    for (const QString& path : stored) {
        if (QFileInfo(path).isFile()) existing.append(path);
    }
    if (existing != stored) settings.setValue(kKey, existing);
    return existing;
}

void RememberDesign(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = RecentDesigns();
    recent.removeIf([&absolute](const QString& entry) { return SameFile(entry, absolute); });
    recent.prepend(absolute);
    while (recent.size() > kMostRecentDesigns) recent.removeLast();
    QSettings().setValue(kKey, recent);
}

}  // namespace ferolan
