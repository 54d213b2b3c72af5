#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace korva {

TLanguageDispatcher::TLanguageDispatcher(QObject* parent) : QObject(parent) {}

TLanguageDispatcher::~TLanguageDispatcher() {
    for (const auto& t : {m_translator.get(), m_qtTranslator.get()})
        if (t)
            QCoreApplication::removeTranslator(t);
}

QString TLanguageDispatcher::languageName(int language) {
    switch (language) {
    case 2:
        return QStringLiteral("Spanish");
    case 3:
        return QStringLiteral("English");
    default:
        return QStringLiteral("Portuguese");
    }
}

namespace {

std::unique_ptr<QTranslator> instala(const QString& arquivo) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(arquivo))
        return {};
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Qt's own texts (Yes/No/Cancel, the print preview, the grids' menus), from the translations Qt ships.
std::unique_ptr<QTranslator> instalaQt(const QLocale& idioma) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(idioma, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

void TLanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    for (std::unique_ptr<QTranslator>* t : {&m_translator, &m_qtTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
    switch (language) {
    case 2:
        m_translator = instala(QStringLiteral(":/i18n/producao_es.qm"));
        m_qtTranslator = instalaQt(QLocale(QLocale::Spanish));
        break;
    case 3:
        m_translator = instala(QStringLiteral(":/i18n/producao_en.qm"));
        break;
    default: // the module's own texts are Portuguese; Qt's are English
        m_qtTranslator = instalaQt(QLocale(QLocale::Portuguese, QLocale::Brazil));
        break;
    }
    m_active = language;
    // Windows built before (the shared dialogs, open screens) take the new texts now, not whenever the
    // event loop next runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(language);
}

} // namespace korva
