#include "LanguageDispatcher.h"

#include <QCoreApplication>

namespace korva {

TLanguageDispatcher::TLanguageDispatcher(QObject* parent) : QObject(parent) {}

TLanguageDispatcher::~TLanguageDispatcher() {
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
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

void TLanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language != 1) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = language == 2 ? QStringLiteral(":/i18n/producao_es.qm") : QStringLiteral(":/i18n/producao_en.qm");
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
        }
    }
    m_active = language;
    emit languageChanged(language);
}

} // namespace korva
