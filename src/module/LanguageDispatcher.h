#pragma once

#include <QObject>
#include <QTranslator>
#include <memory>

namespace korva {

// The language selector every screen follows: 1 Portuguese (the source texts), 2 Spanish, 3 English. Qt's
// own texts follow too (Portuguese and Spanish from Qt's translations; English is Qt's source).
class TLanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TLanguageDispatcher(QObject* parent = nullptr);
    ~TLanguageDispatcher() override;

    int ActiveLanguage() const { return m_active; }
    // Numbers outside 1 to 3 select Portuguese.
    void setActiveLanguage(int language);
    static QString languageName(int language);

signals:
    void languageChanged(int language);

private:
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;   // the module's texts
    std::unique_ptr<QTranslator> m_qtTranslator; // Qt's own texts
};

} // namespace korva
