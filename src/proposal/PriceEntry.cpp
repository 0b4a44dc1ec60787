// Typing unit prices and brands into the item grid, the moves that settle rows (the item sheet
// settles them and counts the proposal total), and the full-description panel.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Numbers.h"
#include "quotation/TypingLimits.h"
#include "quotation/Windows1252.h"

namespace zelt {

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Comma = 44;
constexpr int Point = 46;

QString character(int keyAscii)
{
    const char byte = static_cast<char>(keyAscii);
    return fromWindows1252(&byte, 1);
}

} // namespace

void frm_Recebimento_Proposta::Grid_DadosArq_KeyPress(int& keyAscii)
{
    Grid& grid = Grid_DadosArq;
    rememberTypingStart();
    if (grid.row() >= 1) {
        if (grid.col() == ColUnitPrice)
            typeUnitPrice(keyAscii);
        else if (grid.col() == ColBrand)
            typeBrand(keyAscii);
    }
    Linha_Grid1 = grid.row();
}

// Appends, replaces or removes one character of the current cell.
bool frm_Recebimento_Proposta::editCurrentCell(int keyAscii)
{
    Grid& grid = Grid_DadosArq;
    const QString text = grid.text(grid.row(), grid.col());
    if (keyAscii == Backspace) {
        if (!text.isEmpty())
            grid.setText(grid.row(), grid.col(), text.left(text.size() - 1));
        return true;
    }
    if (FreshCell) {
        grid.setText(grid.row(), grid.col(), character(keyAscii));
        FreshCell = false;
        return true;
    }
    return false;
}

void frm_Recebimento_Proposta::typeUnitPrice(int& keyAscii)
{
    takePointAsComma(keyAscii);
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != Backspace && keyAscii != Comma) {
        keyAscii = 0;
        return;
    }
    if (editCurrentCell(keyAscii))
        return;
    Grid& grid = Grid_DadosArq;
    const QString typed = grid.text(grid.row(), grid.col()) + character(keyAscii);
    if (LeadingNumber(typed) > LargestTypedPrice) {
        refuseBySize(keyAscii);
        return;
    }
    grid.setText(grid.row(), grid.col(), typed);
}

// A point typed into a price (the numeric keypad's decimal key among them) is its decimal comma
// while the price has none; dropping it would make 12.5 a price of 125. A second one is refused.
void frm_Recebimento_Proposta::takePointAsComma(int& keyAscii) const
{
    if (keyAscii != Point)
        return;
    const Grid& grid = Grid_DadosArq;
    const bool hasComma = !FreshCell && grid.text(grid.row(), grid.col()).contains(QLatin1Char(','));
    keyAscii = hasComma ? 0 : Comma;
}

void frm_Recebimento_Proposta::typeBrand(int& keyAscii)
{
    if (keyAscii == Enter) {
        keyAscii = 0;
        return;
    }
    if (editCurrentCell(keyAscii))
        return;
    Grid& grid = Grid_DadosArq;
    const QString text = grid.text(grid.row(), grid.col());
    if (text.size() > BrandTypingStop) {
        refuseBySize(keyAscii);
        return;
    }
    grid.setText(grid.row(), grid.col(), text + character(keyAscii));
}

void frm_Recebimento_Proposta::refuseBySize(int& keyAscii)
{
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Tamanho máximo do campo foi excedido"));
    keyAscii = 0;
    Grid_DadosArq.setFocus();
}

void frm_Recebimento_Proposta::Grid_DadosArq_RowColChange()
{
    FreshCell = true;
    m_typingStart = {}; // Escape gives back nothing in a cell just entered
}

void frm_Recebimento_Proposta::Grid_Atualizacao_RowColChange() { FreshCell = true; }

// The item sheet settles the row left and counts the totals.
void frm_Recebimento_Proposta::Grid_DadosArq_SelChange() { m_sheet.settleAfterMove(Linha_Grid1); }

// Leaving the grid settles the rows changed since rows were last settled; the others read the same.
void frm_Recebimento_Proposta::Grid_DadosArq_LostFocus()
{
    if (m_sheet.settleChanged())
        Grid_DadosArq.setCurrent(Grid_DadosArq.rows() - 1, ColUnitPrice);
}

void frm_Recebimento_Proposta::RecalcRows()
{
    if (m_sheet.settleAll())
        Grid_DadosArq.setCurrent(Grid_DadosArq.rows() - 1, ColUnitPrice);
}

void frm_Recebimento_Proposta::Grid_DadosArq_DblClick()
{
    const Grid& grid = Grid_DadosArq;
    Label6.setCaption(QStringLiteral("DESCRIÇÃO COMPLETA DO ITEM: ") + grid.text(grid.row(), ColCode));
    TextDescricao.setText(QString());
    TextDescricao.setText(grid.text(grid.row(), ColDescription));
    FrameDescricao.move(5, 0);
    FrameDescricao.resize(Me.width() - 100, Me.height() - 500);
    TextDescricao.resize(FrameDescricao.width() - 100, FrameDescricao.height() - 500);
    FrameDescricao.show();
    Frame8.hide();
    Frame10.hide();
}

void frm_Recebimento_Proposta::Command1_Click()
{
    FrameDescricao.hide();
    if (m_mode.lotRemembered()) {
        Frame8.show();
        Frame10.show();
    }
    Grid_DadosArq.setFocus();
}

} // namespace zelt
