/*
 * Finds the places in the application's sources that raise alerts, by matching patterns against
 * the text rather than parsing C++. Each source file is read, its comment lines are blanked, and
 * the result is searched once per pattern; each match becomes a site with file, line and code on a
 * single line. Blanking keeps the line breaks, so line numbers still agree with the file on disk.
 */
#include "UiSupport/AlertSites.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>

#include "Support/DesktopTestFiles.h"

namespace quorvel::testing {
namespace {

// The alert kit builds alerts from the texts its callers give; only its fixed messages are alerts
// of their own.
bool isAlertKit(const QString& file) {
    // The final dot limits this to the header and source of that name; a file such as
    // AlertControllerExtra.cpp would not match.
    return file.startsWith(QLatin1String("Sources/Common/UIKit/AlertController."));
}

// A call's arguments end at the parenthesis that closes the one opened at `open`; parentheses in
// text and character literals do not count.
qsizetype closingParenthesis(const QString& text, qsizetype open) {
    // Braces count like parentheses because a construction may open with either. In f(")", g(1))
    // the quoted one is skipped, depth goes 1, 2, 1, 0, and the last character is returned.
    int depth = 0;
    QChar quote;
    for (qsizetype at = open; at < text.size(); ++at) {
        const QChar letter = text[at];
        if (!quote.isNull()) {
            if (letter == QLatin1Char('\\')) {
                // Skips the escaped character, so \" does not end the literal.
                ++at;
            } else if (letter == quote) {
                quote = QChar();
            }
        } else if (letter == QLatin1Char('"') || letter == QLatin1Char('\'')) {
            quote = letter;
        } else if (letter == QLatin1Char('(') || letter == QLatin1Char('{')) {
            ++depth;
        } else if ((letter == QLatin1Char(')') || letter == QLatin1Char('}')) && --depth == 0) {
            return at;
        }
    }
    // When nothing closes the call, the rest of the text is taken.
    return text.size() - 1;
}

// Blanks the lines that are comments, keeping the line count.
QString withoutCommentLines(const QString& text) {
    static const QRegularExpression commentLine(QStringLiteral("^[ \\t]*//[^\\n]*"),
                                                QRegularExpression::MultilineOption);
    QString code = text;
    return code.replace(commentLine, QString());
}

void collect(const QString& file, const QString& code, const QRegularExpression& pattern,
             bool wholeLine, std::vector<AlertSite>& sites) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (auto found = pattern.globalMatch(code); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        qsizetype from = match.capturedStart();
        // The call patterns end in their opening bracket, so the last matched character is where
        // closingParenthesis has to start.
        qsizetype to = match.capturedEnd() - 1;
        if (wholeLine) {
            // On the first line no line break is found and -1 + 1 gives 0, the start of the text.
            from = code.lastIndexOf(QLatin1Char('\n'), from) + 1;
            to = code.indexOf(QLatin1Char('\n'), to);
            to = (to < 0 ? code.size() : to) - 1;
        } else {
            to = closingParenthesis(code, to);
        }
        AlertSite site;
        site.file = file.toStdString();
        site.line = static_cast<int>(code.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
        site.code = code.mid(from, to - from + 1)
                        .replace(space, QStringLiteral(" "))
                        .trimmed()
                        .toStdString();
        sites.push_back(std::move(site));
    }
}

}  // namespace

std::vector<AlertSite> alertSitesInSources(const std::filesystem::path& sourceRoot) {
    static const QRegularExpression constructed(QStringLiteral("\\bAlertController\\s*[({]"));
    static const QRegularExpression okAlert(QStringLiteral("\\bshowOKAlert\\s*\\("));
    static const QRegularExpression fixedMessage(QStringLiteral("\\bMessageBoxUtils::\\w+\\s*\\("));
    static const QRegularExpression question(QStringLiteral("\\bpublic\\s+InlineQuestion\\b"));
    static const QRegularExpression qtDialog(
        QStringLiteral("\\bQ(MessageBox|InputDialog|ErrorMessage)\\b"));
    std::vector<AlertSite> sites;
    for (const char* folder : {"Sources", "Plugins", "Launcher", "Shared"}) {
        const std::filesystem::path top = sourceRoot / folder;
        // The directory iterator would throw on a folder that does not exist, so such a folder is
        // passed over.
        if (!std::filesystem::is_directory(top)) {
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no defined order; sorting makes the result repeatable.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& path : files) {
            // Forward slashes on every platform, as isAlertKit compares them.
            const QString file =
                QString::fromStdString(path.lexically_relative(sourceRoot).generic_string());
            const QString code = withoutCommentLines(QString::fromStdString(readTextFile(path)));
            if (isAlertKit(file)) {
                collect(file, code, fixedMessage, false, sites);
            } else {
                collect(file, code, constructed, false, sites);
                collect(file, code, okAlert, false, sites);
            }
            // These two also run on the alert kit. Sites of one file come grouped by pattern, not
            // by line.
            collect(file, code, question, true, sites);
            collect(file, code, qtDialog, true, sites);
        }
    }
    return sites;
}

}  // namespace quorvel::testing
