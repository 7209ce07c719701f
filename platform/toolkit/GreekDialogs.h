#pragma once

#include <QTranslator>

namespace zentrova {

// The toolkit brings no Greek for its dialogs.
class GreekDialogTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* english, const char* comment, int count) const override;
};

}  // namespace zentrova
