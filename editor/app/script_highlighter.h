#pragma once

// Colours a script as the project's own scanner reads it: keywords, names, strings, numbers and
// comments, and the commands of the command section (the <DO> block) in a colour of their own.
// Each line is scanned on its own, starting inside a comment or a string when the line before
// ended in one, and knowing whether it lies in the command section, so typing rescans only the
// lines whose start state changed.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class ScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    enum class Role { Keyword, Name, String, Number, Comment, Command };

    explicit ScriptHighlighter(QTextDocument* document);
    const QTextCharFormat& Format(Role role) const { return formats_[static_cast<int>(role)]; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat formats_[6];
};
