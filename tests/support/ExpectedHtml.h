#pragma once
// A proposal document as the tests expect it: its pieces in order, each either after a run of
// blanks (a "dot") or right after the piece before (a "plus"). A document matches when every
// piece stands where it should; the number of blanks between dotted pieces has no meaning.
#include <QList>
#include <QString>

namespace zelt::fixture {

class ExpectedHtml {
public:
    // After one or more blanks; the document's first piece stands at its start.
    ExpectedHtml& dot(const QString& piece)
    {
        m_pieces.append({!m_pieces.isEmpty(), piece});
        return *this;
    }
    // Right after the piece before.
    ExpectedHtml& plus(const QString& piece)
    {
        m_pieces.append({false, piece});
        return *this;
    }

    // Empty when the document matches; otherwise where it departs, with what was expected.
    QString mismatch(const QString& actual) const
    {
        qsizetype at = 0;
        for (qsizetype n = 0; n < m_pieces.size(); ++n) {
            const Piece& piece = m_pieces[n];
            if (piece.afterBlanks) {
                if (at >= actual.size() || actual[at] != QLatin1Char(' '))
                    return report(n, actual, at, QStringLiteral("a blank"));
                while (at < actual.size() && actual[at] == QLatin1Char(' '))
                    ++at;
            }
            if (QStringView(actual).mid(at, piece.text.size()) != piece.text)
                return report(n, actual, at, piece.text);
            at += piece.text.size();
        }
        if (at != actual.size())
            return QStringLiteral("more after the last piece: \"%1\"").arg(actual.mid(at, 80));
        return QString();
    }

    qsizetype pieceCount() const { return m_pieces.size(); }

private:
    struct Piece {
        bool afterBlanks;
        QString text;
    };

    static QString report(qsizetype n, const QString& actual, qsizetype at, const QString& wanted)
    {
        return QStringLiteral("piece %1: expected \"%2\" at %3, found \"%4\"")
            .arg(n)
            .arg(wanted.left(120))
            .arg(at)
            .arg(actual.mid(at, 120));
    }

    QList<Piece> m_pieces;
};

} // namespace zelt::fixture
