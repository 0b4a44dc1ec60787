/*
 * Finds rows of whichever registered grid is showing and moves that grid's current cell among
 * them. search takes the first target whose showing test passes, keeps it in m_target with its
 * finder's rows in m_found, and showCount reports the current row's place among them. Typing, the
 * buttons and the keys each run search before goTo, so a move uses the grid shown at that moment.
 */
#include "proposal/widgets/FindBar.h"
#include "forms/widgets/GridView.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelt {

FindBar::FindBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LocalizarItem"));
    setAccessibleName(QStringLiteral("Localizar item"));
    auto* caption = new QLabel(QStringLiteral("&Localizar item:"), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("Txt_LocalizarItem"));
    m_field->setAccessibleName(QStringLiteral("Localizar item"));
    m_field->setAccessibleDescription(QStringLiteral("Código do item, palavras da descrição ou número do lote"));
    m_field->setPlaceholderText(QStringLiteral("código, palavras da descrição ou lote"));
    // With the field as buddy, the caption's mnemonic moves the focus into the field.
    caption->setBuddy(m_field);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("Label_Encontrados"));
    m_count->setAccessibleName(QStringLiteral("Itens encontrados"));
    auto* previous = new QPushButton(QStringLiteral("&Anterior"), this);
    previous->setObjectName(QStringLiteral("Cmd_LocalizarAnterior"));
    previous->setAccessibleName(QStringLiteral("Anterior (Shift+F3)"));
    auto* next = new QPushButton(QStringLiteral("&Próximo"), this);
    next->setObjectName(QStringLiteral("Cmd_LocalizarProximo"));
    next->setAccessibleName(QStringLiteral("Próximo (F3)"));
    auto* shut = new QPushButton(QStringLiteral("Fechar"), this);
    shut->setObjectName(QStringLiteral("Cmd_FecharLocalizar"));
    shut->setAccessibleName(QStringLiteral("Fechar a busca (Esc)"));
    connect(previous, &QPushButton::clicked, this, [this] { step(false); });
    connect(next, &QPushButton::clicked, this, [this] { step(true); });
    connect(shut, &QPushButton::clicked, this, &FindBar::close);
    // textEdited comes only from the user's typing, not from setText, so each keystroke searches
    // again and moves to a find.
    connect(m_field, &QLineEdit::textEdited, this, [this] {
        search();
        // Starts one row above the current row, where step starts at the current row, so a current
        // row that still matches can stay the one chosen.
        if (m_target && !m_found.isEmpty())
            goTo(ItemFinder::nextMatch(m_found, m_target->grid->row() - 1, true));
    });
    // Only these four widgets are filtered, so the bar's keys act only while one of them has the
    // focus.
    for (QWidget* part : std::initializer_list<QWidget*>{m_field, previous, next, shut})
        part->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(caption);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(shut);
    hide();
}

void FindBar::addGrid(GridView* view, Grid& grid, ItemFinder::Columns columns, int column, std::function<bool()> showing)
{
    // The finder is a child of the bar; the grid is kept by address and must outlive the bar. The
    // first target added whose showing() holds is the one searched.
    m_targets.append({view, &grid, new ItemFinder(grid, columns, this), column, std::move(showing)});
}

FindBar::Target* FindBar::showingTarget()
{
    for (Target& target : m_targets) {
        if (target.showing())
            return &target;
    }
    return nullptr;
}

void FindBar::open()
{
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    // Recounts against the grid shown now, which may differ from the one shown when the bar was
    // last open.
    search();
}

void FindBar::close()
{
    hide();
    if (Target* target = showingTarget())
        target->view->setFocus(Qt::OtherFocusReason);
}

void FindBar::search()
{
    m_target = showingTarget();
    m_found = m_target ? m_target->finder->find(m_field->text()) : QList<int>{};
    showCount();
}

void FindBar::step(bool forward)
{
    // Searched again because the grid's rows or the grid shown may have changed since the last
    // keystroke.
    search();
    if (m_target && !m_found.isEmpty())
        goTo(ItemFinder::nextMatch(m_found, m_target->grid->row(), forward));
}

void FindBar::goTo(int row)
{
    const Grid& grid = *m_target->grid;
    // The current column is kept only on a data row whose current column has a width above zero;
    // otherwise the target's column is used, as ColUnitPrice is for the item grid.
    const bool keepColumn = grid.row() >= 1 && grid.colWidth(grid.col()) > 0;
    m_target->view->moveAsClick(row, keepColumn ? grid.col() : m_target->column);
    showCount();
}

// "n de m": the place of the current row among the finds (0 when it is none of them).
void FindBar::showCount()
{
    if (m_field->text().trimmed().isEmpty()) {
        m_count->clear();
        return;
    }
    if (m_found.isEmpty()) {
        m_count->setText(QStringLiteral("Nenhum item encontrado"));
        return;
    }
    // Example: finds {3, 7, 12} with current row 7 give "2 de 3"; with row 5, indexOf gives -1 and
    // the text is "0 de 3".
    const qsizetype place = m_target ? m_found.indexOf(m_target->grid->row()) + 1 : 0;
    m_count->setText(QStringLiteral("%1 de %2").arg(place).arg(m_found.size()));
}

// The bar's keys are taken before any shortcut of the window (F3 is also the key of a hidden
// menu item), and only while the focus is in the bar.
bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so a key from the numeric keypad still counts as unmodified.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Enter counts only in the field; on a button it is left to the button.
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && watched == m_field;
    const bool f3 = key->key() == Qt::Key_F3 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
    const bool escape = key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier;
    if (!enter && !f3 && !escape)
        return QWidget::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::ShortcutOverride)
        return true; // the key comes to the bar, not to a shortcut
    if (escape)
        close();
    else
        step(!(f3 && modifiers == Qt::ShiftModifier));
    return true;
}

} // namespace zelt
