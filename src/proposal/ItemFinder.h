#pragma once
// Finding rows of a grid by what the supplier remembers of an item: its code, words of its
// description (accents and case ignored, every word must occur) or its lot number. The searched
// text of each row is kept normalised until the grid's searched cells change, so that a search
// over tens of thousands of rows costs one pass of plain comparisons.
#include "forms/Grid.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zelt {

class ItemFinder : public QObject {
    Q_OBJECT
public:
    // The searched columns of the grid; -1 when it has no such column.
    struct Columns {
        int code = -1;
        int description = -1;
        int lot = -1;
    };

    ItemFinder(const Grid& grid, Columns columns, QObject* parent = nullptr);

    // The data rows (from 1, ascending) that the query finds; none for a query of blanks.
    QList<int> find(const QString& query);

    // The match after (forward) or before the current row, going round past either end; 0 when
    // there is none.
    static int nextMatch(const QList<int>& matches, int currentRow, bool forward);

    // Text as it is compared: letters without their accents, in lower case, blanks as one.
    static QString normalised(const QString& text);

private:
    struct Row {
        QString code;
        QString description;
        QString lot;
    };
    void rebuild();
    bool rowMatches(const Row& row, const QStringList& words) const;
    void cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    const Grid& m_grid;
    Columns m_columns;
    QList<Row> m_rows; // by data row, from 0
    bool m_stale = true;
};

} // namespace zelt
