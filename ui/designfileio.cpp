#include "ui/designfileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <string>

#include "engine/ratings.h"
#include "engine/sentence.h"
#include "files/designfile.h"
#include "files/designtexts.h"
#include "files/fileaccess.h"
#include "ui/savefile.h"
#include "ui/utf8text.h"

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

QString TooLarge(std::uint64_t size) {
    return Said(
        {designtexts::kTooLarge, {std::to_string(size), std::to_string(kMaxDesignFileBytes)}});
}

}  // namespace

LoadedDesign LoadDesignFile(const QString& path) {
    LoadedDesign loaded;
    const RegularFile file(QFile::encodeName(path).toStdString());
    if (!file.IsOpen()) {
        loaded.error = DesignFileTexts::CannotOpen(path, FromUtf8(Reason(file.Failure())));
        return loaded;
    }
    if (file.Size() > kMaxDesignFileBytes) {
        loaded.error = DesignFileTexts::CannotOpen(path, TooLarge(file.Size()));
        return loaded;
    }
    // A file that grows while it is read is still read no further.
    std::string bytes;
    FileFailure failure;
    switch (ReadAtMost(file.Descriptor(), kMaxDesignFileBytes, bytes, failure)) {
        case ReadEnd::complete:
            break;
        case ReadEnd::beyondLimit:
            loaded.error = DesignFileTexts::CannotOpen(path, TooLarge(bytes.size()));
            return loaded;
        case ReadEnd::failed:
            loaded.error = DesignFileTexts::CannotOpen(path, FromUtf8(Reason(failure)));
            return loaded;
    }
    DesignRead read = ReadDesign(bytes);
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
    const std::string text =
        WriteDesign(state, evaluation, ComputeRatings(evaluation.record, state.facts));
    if (const std::optional<QString> why = SaveWholeFile(path, text))
        return DesignFileTexts::CannotSave(path, *why);
    return {};
}

QString WithDesignExtension(const QString& path) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    const QString extension =
        QString::fromLatin1(kDesignExtension.data(), qsizetype(kDesignExtension.size()));
    return path.endsWith(u'.') ? path + extension : path + u'.' + extension;
}

}  // namespace ferolan
