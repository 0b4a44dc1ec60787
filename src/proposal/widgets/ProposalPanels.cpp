// The two panels laid over the proposal window when shown: the full description of an item and
// the supplier's details.
#include "forms/widgets/Binding.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "forms/widgets/ListControlViews.h"
#include "proposal/widgets/ProposalFormView.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelt {

namespace {

// Used for the headings between the supplier rows and, through a selector, for the supplier
// panel's own title.
const QString DarkBlueBold = QStringLiteral("color: #000080; font-weight: bold;");

// One row of the supplier panel: a heading, or fields with their captions.
struct PanelRow {
    // Not empty, the row is drawn as this heading alone and its fields are not laid out.
    QString heading;
    // Used only when the heading is empty: each control becomes a caption and an edit, left to
    // right.
    QList<Control*> fields;
};

QLineEdit* fieldFor(Control& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    if (auto* masked = qobject_cast<MaskedField*>(&control)) {
        bindMasked(*masked, edit);
        // The width is the advance of '0' repeated for the longer mask's length plus two, plus 8
        // pixels; a 14-character mask gives the width of 16 zeros plus 8. A control neither masked
        // nor text gets an edit with nothing bound.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(masked->longerMask().size() + 2, QLatin1Char('0'))) + 8);
    } else if (auto* text = qobject_cast<TextField*>(&control)) {
        bindText(*text, edit);
    }
    return edit;
}

} // namespace

void ProposalFormView::buildDescriptionPanel()
{
    QGroupBox* panel = frame(m_form.FrameDescricao, this);
    QLabel* title = label(m_form.Label6, panel);
    auto* close = new QPushButton(panel);
    // The lambda holds the form by reference, so the form must outlive the button.
    bindButton(m_form.Command1, close, [&form = m_form] { form.Command1_Click(); });
    auto* text = new QPlainTextEdit(panel);
    QFont big = text->font();
    // The point size is set on a copy of the edit's own font, so its other properties stay.
    big.setPointSize(12);
    text->setFont(big);
    text->setStyleSheet(QStringLiteral("QPlainTextEdit { color: yellow; background-color: #202020; }"));
    bindDisplayText(m_form.TextDescricao, text);

    // The title takes the row's spare width and pushes the close button to the right.
    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(close);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(top);
    // The text takes all the height the panel has left below the title row.
    layout->addWidget(text, 1);
    bindOverlay(m_form.FrameDescricao, panel);
}

QLabel* ProposalFormView::heading(const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setStyleSheet(DarkBlueBold);
    return caption;
}

QBoxLayout* ProposalFormView::buildSupplierPanelTop(QGroupBox* panel)
{
    auto* hint = new QLabel(QStringLiteral("Para fechar pressione a tecla \"Esc\""), panel);
    hint->setStyleSheet(QStringLiteral("color: blue;"));
    auto* close = new QPushButton(panel);
    bindButton(m_form.Command2, close, [&form = m_form] { form.Command2_Click(); });
    auto* top = new QHBoxLayout;
    top->addWidget(label(m_form.Label_DadosAnteriores, panel)); // the particulars' origin, when remembered
    top->addStretch(1);
    top->addWidget(hint);
    top->addWidget(close);
    return top;
}

void ProposalFormView::buildSupplierPanel()
{
    QGroupBox* panel = frame(m_form.Frame_Dados, this);
    // The selector reaches only a QGroupBox named Frame_Dados, not the edits and labels inside it.
    panel->setStyleSheet(QStringLiteral("QGroupBox#Frame_Dados { %1 }").arg(DarkBlueBold));
    frm_Recebimento_Proposta& f = m_form;
    // Rows in the order they appear, top to bottom; a heading row carries no fields.
    const QList<PanelRow> rows{
        {{}, {&f.Txt_IncEstadual}},
        {{}, {&f.Txt_Endereco}},
        {{}, {&f.Txt_CidFrn, &f.Txt_Estado}},
        {{}, {&f.Msk_TelFrn, &f.Msk_FaxFrn, &f.Txt_Email}},
        {QStringLiteral("INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)"), {}},
        {{}, {&f.Txt_Banco, &f.Txt_Agencia, &f.Txt_Conta}},
        {QStringLiteral("REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO"), {}},
        {{}, {&f.Txt_NomRep}},
        {{}, {&f.Txt_RgRep, &f.Txt_OrgaoExp}},
        {{}, {&f.Txt_EstadoCivil, &f.Txt_Nacionalidade}},
        {{}, {&f.Msk_CpfRep, &f.Txt_EmailRep}},
    };
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(3);
    // The origin label, the Esc hint and the close button sit above every other row.
    layout->addLayout(buildSupplierPanelTop(panel));
    for (const PanelRow& row : rows) {
        if (!row.heading.isEmpty()) {
            layout->addWidget(heading(row.heading, panel));
            continue;
        }
        auto* line = new QHBoxLayout;
        for (Control* control : row.fields) {
            // The edit is made and bound first, so that captionFor is given the field it captions.
            QLineEdit* field = fieldFor(*control, panel);
            line->addWidget(captionFor(*control, field, panel));
            // An edit with no input mask stretches; one with a mask keeps the fixed width fieldFor
            // gave it, so only unmasked fields share the row's spare room.
            line->addWidget(field, field->inputMask().isEmpty() ? 1 : 0);
        }
        layout->addLayout(line);
    }
    // The stretch keeps the rows packed at the top when the panel is taller than they need.
    layout->addStretch(1);
    bindOverlay(m_form.Frame_Dados, panel);
}

} // namespace zelt
