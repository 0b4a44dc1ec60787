// The check of what the proposal still lacks: from the menu, and before the generate command and
// Salvar write. With nothing lacking, the commands go on without a word.
#include "output/AnswerDocument.h"
#include "output/AnswerFileName.h"
#include "proposal/ItemColumns.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Numbers.h"
#include <QDir>
#include <QFileInfo>

namespace zelt {

namespace {

const QString CheckListTitle = QStringLiteral("Conferir proposta");

} // namespace

void frm_Recebimento_Proposta::ConferirProposta_Click() { showCheck(false); }

// True when the command may write: nothing lacks, or the supplier sends as it is. An answer that
// its writer refuses anyway (no valid document, nothing to write) is left to the writer's own
// message, with nothing asked before it.
bool frm_Recebimento_Proposta::checkBeforeSending(bool lotAnswer)
{
    return answerRefused(lotAnswer) || showCheck(true);
}

bool frm_Recebimento_Proposta::answerRefused(bool lotAnswer) const
{
    const bool legalEntity = Opt_Cnpj.value();
    const MaskedField& field = legalEntity ? Msk_CnpjFrn : Msk_CpfFrn;
    if (field.isEmpty() || !IsAnswerDocument(legalEntity, field.digits()))
        return true;
    if (lotAnswer)
        return Grid_Atualizacao.dataRows() == 0 || !HasValuedLot();
    return Grid_DadosArq.dataRows() == 0;
}

bool frm_Recebimento_Proposta::showCheck(bool beforeSending)
{
    const QList<CheckLine> lines = checkLines();
    if (beforeSending && lines.isEmpty())
        return true;
    const CheckChoice choice = m_dialogs.checkList(CheckListTitle, CheckTexts(lines), beforeSending);
    switch (choice.answer) {
    case CheckAnswer::SendAnyway:
        return beforeSending;
    case CheckAnswer::GoTo:
        if (choice.line >= 0 && choice.line < lines.size())
            goToCheckLine(lines[choice.line]);
        return false;
    case CheckAnswer::GoBack:
    case CheckAnswer::Close:
        break;
    }
    return false;
}

QList<CheckLine> frm_Recebimento_Proposta::checkLines() const { return CheckProposal(checkInputs()); }

CheckInputs frm_Recebimento_Proposta::checkInputs() const
{
    CheckInputs inputs;
    inputs.items = Grid_DadosArq.dataRowTexts();
    if (m_mode.byLots()) {
        inputs.openLot = m_mode.lotOpen() ? CurrentLot : 0;
        inputs.allItems = Gasparzinho.dataRowTexts();
        inputs.lots = Grid_Atualizacao.dataRowTexts();
    }
    inputs.validity = Msk_VldProp.text();
    inputs.today = m_platform.today();
    inputs.particulars = supplierParticulars();
    inputs.answer = existingAnswer();
    return inputs;
}

// The answer that writing now would replace: same document, same process, same folder.
std::optional<ExistingAnswer> frm_Recebimento_Proposta::existingAnswer() const
{
    if (Txt_PrsLct.text().trimmed().isEmpty() || Dir1.path().isEmpty())
        return std::nullopt;
    const bool legalEntity = Opt_Cnpj.value();
    const QString document = DocumentCharacters(legalEntity, legalEntity ? Msk_CnpjFrn.text() : Msk_CpfFrn.text());
    if (document.isEmpty())
        return std::nullopt;
    const QString name = AnswerFileName(document, Txt_PrsLct.text());
    const QFileInfo file(QDir(Dir1.path()).filePath(name));
    if (!file.isFile())
        return std::nullopt;
    return ExistingAnswer{name, file.lastModified(), file.size()};
}

void frm_Recebimento_Proposta::goToCheckLine(const CheckLine& line)
{
    switch (line.kind) {
    case CheckLine::Kind::Unpriced:
    case CheckLine::Kind::NoBrand:
    case CheckLine::Kind::LotUnpriced: {
        const int col = line.kind == CheckLine::Kind::NoBrand ? ColBrand : ColUnitPrice;
        if (line.grid == CheckLine::Grid::Items) {
            moveInItemGrid(line.row, col);
            return;
        }
        const QString seq = Gasparzinho.text(line.row, ColSeq).trimmed();
        if (!openLotOf(line.lot))
            return;
        for (int row = 1; row < Grid_DadosArq.rows(); ++row) {
            if (Grid_DadosArq.text(row, ColSeq).trimmed() == seq) {
                moveInItemGrid(row, col);
                return;
            }
        }
        return;
    }
    case CheckLine::Kind::LotNotStored:
        if (openLotOf(line.lot))
            moveInItemGrid(1, ColUnitPrice);
        return;
    case CheckLine::Kind::Validity:
        Msk_VldProp.setFocus();
        return;
    case CheckLine::Kind::Particulars:
        Cmd_CadDados_Click();
        for (Control* field : supplierDetailFields()) {
            if (field->name() == line.field)
                field->setFocus();
        }
        return;
    case CheckLine::Kind::AnswerExists:
        Dir1.setFocus(); // another folder keeps the answer there
        return;
    }
}

// Opens the lot's items, as a double click on its number does, returning from another lot open
// first; false when the lot did not open (the supplier kept the other one open).
bool frm_Recebimento_Proposta::openLotOf(int lot)
{
    if (m_mode.lotOpen() && CurrentLot == lot)
        return true;
    if (!returnFromOpenLot())
        return false;
    const int lotRow = m_sheet.lotGridRowOf(lot);
    if (lotRow == 0)
        return false;
    Grid_Atualizacao.setCurrent(lotRow, 0);
    Grid_Atualizacao_DblClick();
    return m_mode.lotOpen() && CurrentLot == lot;
}

// The cell made current as a click on it would: the row left settles.
void frm_Recebimento_Proposta::moveInItemGrid(int row, int col)
{
    Grid_DadosArq.setCurrent(row, col);
    Grid_DadosArq_SelChange();
    Grid_DadosArq.setFocus();
}

} // namespace zelt
