#include "ui/designfileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "engine/ratings.h"
#include "engine/sentence.h"
#include "files/designfile.h"
#include "files/designtexts.h"

namespace ferolan {
namespace {

class DesignFileTexts {
    Q_DECLARE_TR_FUNCTIONS(DesignFileTexts)
  public:
    static QString CannotOpen(const QString& path, const QString& why) {
        return tr("Der Entwurf %1 lässt sich nicht öffnen:\n%2").arg(Shown(path), why);
    }
    static QString CannotSave(const QString& path, const QString& why) {
        return tr("Der Entwurf lässt sich nicht als %1 speichern:\n%2").arg(Shown(path), why);
    }

  private:
    static QString Shown(const QString& path) {
        return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    }
};

QString Said(const Sentence& sentence) {
    return QString::fromStdString(Filled(sentence));
}

QString TooLarge(qint64 size) {
    return Said(
        {designtexts::kTooLarge, {std::to_string(size), std::to_string(kMaxDesignFileBytes)}});
}

}  // namespace

LoadedDesign LoadDesignFile(const QString& path) {
    LoadedDesign loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = DesignFileTexts::CannotOpen(path, file.errorString());
        return loaded;
    }
    constexpr auto kLargest = static_cast<qint64>(kMaxDesignFileBytes);
    if (file.size() > kLargest) {
        loaded.error = DesignFileTexts::CannotOpen(path, TooLarge(file.size()));
        return loaded;
    }
    // A file that tells no size, or grows while it is read, is still read no further.
    const QByteArray bytes = file.read(kLargest + 1);
    if (file.error() != QFileDevice::NoError) {
        loaded.error = DesignFileTexts::CannotOpen(path, file.errorString());
        return loaded;
    }
    if (bytes.size() > kLargest) {
        loaded.error = DesignFileTexts::CannotOpen(path, TooLarge(bytes.size()));
        return loaded;
    }
    DesignRead read = ReadDesign(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.error) {
        loaded.error = DesignFileTexts::CannotOpen(path, Said(*read.error));
        return loaded;
    }
    loaded.state = read.state;
    for (const Sentence& note : read.notes) loaded.notes.append(Said(note));
    return loaded;
}

QString SaveDesignFile(const QString& path, const DesignState& state) {
    const Evaluation evaluation = Evaluate(state);
    const std::string text = WriteDesign(state, evaluation, ComputeRatings(evaluation.record));
    // Unbuffered and in a loop: a write cut short by a full disk reports only the bytes it
    // wrote, and the next write the reason. Buffered, QSaveFile::commit() (Qt 6.4) overlooks a
    // buffer that fails to flush and puts the cut-off file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return DesignFileTexts::CannotSave(path, file.errorString());
    const char* next = text.data();
    auto left = static_cast<qint64>(text.size());
    while (left > 0) {
        const qint64 written = file.write(next, left);
        if (written <= 0) return DesignFileTexts::CannotSave(path, file.errorString());
        next += written;
        left -= written;
    }
    if (!file.commit()) return DesignFileTexts::CannotSave(path, file.errorString());
    return {};  // a file left unfinished above is removed with `file`
}

QString WithDesignExtension(const QString& path) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    const QString extension =
        QString::fromLatin1(kDesignExtension.data(), qsizetype(kDesignExtension.size()));
    return path.endsWith(u'.') ? path + extension : path + u'.' + extension;
}

}  // namespace ferolan
