#pragma once
// A grid of text cells with a fixed header row. Row 0 is the header and data rows run from 1
// to rows() - 1; the Qt model behind it shows row 0 as the header and data row r as its row r - 1.
#include "forms/CellBytes.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zelt {

class Grid : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Align { Left, Centre, Right };

    Grid(const QString& name, const QString& label, int cols, QObject* parent = nullptr);

    QString name() const { return objectName(); }
    const QString& label() const { return m_label; }

    int rows() const { return static_cast<int>(m_rows.size()) + 1; }
    // Keeps the header and the first rows, adds empty rows; never below the header.
    void setRows(int rows);
    int dataRows() const { return rows() - 1; }
    void addRow() { setRows(rows() + 1); }
    int cols() const { return m_cols; }
    void setCols(int cols);

    // Every data row replaced by the rows of cells, which the grid shares and never changes: a
    // cell set afterwards is kept beside them.
    void setRowsFrom(std::shared_ptr<const CellBytes> cells);

    // The data rows, each as its cells in column order.
    QList<QStringList> dataRowTexts() const;
    // Whether a cell of the data row was set since its rows were given.
    bool cellsSet(int row) const { return row >= 1 && row < rows() && !m_rows[row - 1].cells.isEmpty(); }
    // The cell as the rows were given (setRowsFrom), whatever was set in it since; empty past them.
    QString givenText(int row, int col) const;
    // The data cell's Windows-1252 bytes while it holds what its rows gave it (empty past them);
    // no value once a text was set in it, or outside the data rows.
    std::optional<ByteRange> unchangedBytes(int row, int col) const;

    // Row 0 is the header. A cell outside the grid reads empty and ignores writes.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // The current cell (row, column); the user's navigation and the code both move it.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setCurrent(int row, int col);
    void setRow(int row) { setCurrent(row, m_col); }
    void setCol(int col) { setCurrent(m_row, col); }

    int colWidth(int col) const { return m_widths.value(col); } // twips; 0 hides the column
    void setColWidth(int col, int twips);
    Align colAlignment(int col) const { return m_aligns.value(col, Align::Left); }
    void setColAlignment(int col, Align align);
    bool bold() const { return m_bold; }
    void setBold(bool bold);

    // Grid size in twips (0: the layout's own).
    int width() const { return m_width; }
    int height() const { return m_height; }
    void resize(int width, int height);

    void setFocus() { emit focusRequested(); }

    // Suggestions for rows, never part of their text: shown muted in the hinted cells (the view
    // reads HintRole) with the row's tool tip, while the row's vacant column and the cell hold
    // nothing (empty, or an amount of zero). Asked for only when shown; the source goes when rows
    // are taken away.
    static constexpr int HintRole = Qt::UserRole;
    class HintSource {
    public:
        virtual ~HintSource() = default;
        virtual bool hinted(int row) const = 0;
        virtual QString hint(int row, int col) const = 0; // empty: none for the cell
        virtual QString toolTip(int row) const = 0;
    };
    void setHintWhileVacant(int col) { m_hintVacantCol = col; }
    void setHintSource(const HintSource* source);
    // Whether the row's hints are shown now.
    bool hintShown(int row) const;
    QString shownHint(int row, int col) const;
    bool vacant(int row, int col) const;

    // The data rows whose cells changed since the record was last taken, for the one reader
    // that keeps something computed from the rows up to date. The record starts over whole
    // (all) when the columns are set or the row count changes, and before it is first taken.
    struct ChangedRows {
        bool all = true;
        QList<int> rows; // when not all: each changed row once, in the order it first changed
    };
    ChangedRows takeChangedRows();

    // Many rows added or changed at once: the view is told once, at the end.
    class Batch {
    public:
        explicit Batch(Grid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Grid& m_grid;
    };

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The current cell moved, by the user or by the code.
    void currentChanged();
    void layoutSettingsChanged(); // widths, alignments, font, size
    void focusRequested();

private:
    // A data row: the cells set since its rows were given, each marked in set (a column past
    // the mark's bits counts as set once the row has cells); the others read from m_base (the
    // first m_baseRows rows) or as empty.
    struct Row {
        QStringList cells; // empty until a cell is set, then one for each column
        quint32 set = 0;
    };
    static constexpr int MarkedCols = 32;
    static bool isSet(const Row& row, int col)
    {
        return col >= MarkedCols ? !row.cells.isEmpty() : ((row.set >> col) & 1u) != 0;
    }
    QStringList rowTexts(int row) const; // every cell of a data row, decoded
    void recordChange(int row);
    void recordChangeOfAll();

    QString m_label;
    int m_cols;
    QStringList m_header;
    QList<Row> m_rows;
    std::shared_ptr<const CellBytes> m_base;
    int m_baseRows = 0;
    QList<int> m_widths;
    QList<Align> m_aligns;
    bool m_bold = false;
    int m_row = 0;
    int m_col = 0;
    int m_width = 0;
    int m_height = 0;
    int m_batchDepth = 0;
    bool m_currentChangedInBatch = false;
    ChangedRows m_changed;
    QList<bool> m_rowRecorded; // by data row, from 0; meaningful while not m_changed.all
    const HintSource* m_hintSource = nullptr;
    int m_hintVacantCol = 0;
};

} // namespace zelt
