/*
 * Builds the sign-in panel's widgets for an FrmExercicio and binds each one to the form's matching
 * control with the bind helpers, so the form's state drives them and their clicks reach the form's
 * handlers. The company-name line edit sits inside an editable combo box. The combo's list is
 * rebuilt from Cmb_RazaoSocial whenever that control changes, and choosing an entry calls the form
 * and then puts Text1's text back in the field. Return and Enter anywhere inside the panel
 * confirm, just as the confirm button does.
 */
#include "app/widgets/FrmExercicioView.h"
#include "app/FrmExercicio.h"
#include "forms/widgets/Pictures.h"
#include "forms/widgets/Binding.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zelt {

namespace {

// The font with every attribute its own, so that nothing of a parent's font reaches a child.
QFont ownFont(const QFont& font)
{
    QFont own = font;
    own.setFamily(font.family());
    own.setWeight(font.weight());
    own.setItalic(font.italic());
    // A font given in pixels reports a point size of -1, so the size is copied in whichever unit
    // the font was given.
    if (font.pointSizeF() > 0)
        own.setPointSizeF(font.pointSizeF());
    else
        own.setPixelSize(font.pixelSize());
    return own;
}

} // namespace

FrmExercicioView::FrmExercicioView(FrmExercicio& form, QWidget* parent) : QWidget(parent), m_form(form)
{
    auto* frame1 = new QGroupBox(this);
    QFont bold = frame1->font();
    bold.setPointSize(12);
    bold.setBold(true);
    frame1->setFont(bold);
    auto* text1 = new QLineEdit(frame1);
    // Taken from the panel's font rather than frame1's, and made fully explicit, so frame1's
    // 12-point bold setting does not carry into the field.
    text1->setFont(ownFont(font())); // only the frame's caption is large and bold
    // The company-name field also lists the identities signed in with before.
    auto* names = new QComboBox(frame1);
    // The combo box and the forget button take the field's font, so the whole row shares one size.
    names->setFont(text1->font());
    names->setEditable(true);
    // With NoInsert, pressing Return in the field never adds the typed name to the list, which
    // only mirrors Cmb_RazaoSocial.
    names->setInsertPolicy(QComboBox::NoInsert);
    // The combo takes text1 as its editor, which is how bindRememberedNames reaches it later
    // through lineEdit().
    names->setLineEdit(text1);
    names->setCompleter(nullptr); // what is typed stays as typed
    // Long remembered names do not widen the combo; its width comes from the stretch it gets in
    // the row.
    names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* forget = new QPushButton(frame1);
    forget->setFont(text1->font());
    auto* required = new QLabel(QStringLiteral("*"), frame1);
    QPalette red = required->palette(); // in the text's colour alone: no style sheet to parse at start
    red.setColor(QPalette::WindowText, Qt::red);
    required->setPalette(red);
    required->setAccessibleName(QStringLiteral("Obrigatório"));
    auto* nameRow = new QHBoxLayout(frame1);
    nameRow->addWidget(names, 1);
    nameRow->addWidget(required);
    nameRow->addWidget(forget);

    auto* frame4 = new QGroupBox(this);
    auto* juridica = new QRadioButton(frame4);
    auto* fisica = new QRadioButton(frame4);
    auto* options = new QHBoxLayout(frame4);
    options->addWidget(juridica);
    options->addWidget(fisica);

    auto* frame6 = new QGroupBox(this);
    auto* cgc = new QLineEdit(frame6);
    auto* cpf = new QLineEdit(frame6);
    auto* documents = new QHBoxLayout(frame6);
    documents->addWidget(cgc);
    documents->addWidget(cpf);

    auto* confirma = new QPushButton(Picture(QStringLiteral("iniciar")), QString(), this);
    auto* sair = new QPushButton(Picture(QStringLiteral("desistir")), QString(), this);
    confirma->setDefault(true);

    auto* lower = new QHBoxLayout;
    lower->addWidget(frame4);
    lower->addWidget(frame6, 1);
    lower->addWidget(confirma);
    lower->addWidget(sair);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(frame1);
    layout->addLayout(lower);

    // The object name, accessible name and title all come from the form's Me control.
    setObjectName(form.Me.name());
    setAccessibleName(form.Me.caption());
    setWindowTitle(form.Me.caption());
    bindFrame(form.Frame1, frame1);
    bindText(form.Text1, text1);
    bindRememberedNames(names);
    bindButton(form.Cmd_Esquecer, forget, [&form] { form.Cmd_Esquecer_Click(); });
    bindFrame(form.Frame4, frame4);
    bindOption(form.opt_Juridica, juridica, [&form] { form.opt_Juridica_Click(); });
    bindOption(form.opt_Fisica, fisica, [&form] { form.opt_Fisica_Click(); });
    bindFrame(form.Frame6, frame6);
    bindMasked(form.msk_CGC, cgc);
    bindMasked(form.msk_CPF, cpf);
    bindButton(form.Cmd_Confirma, confirma, [&form] { form.Cmd_Confirma_Click(); });
    bindButton(form.Cmd_Sair, sair, [&form] { form.Cmd_Sair_Click(); });

    // WidgetWithChildrenShortcut makes the shortcut fire while focus is anywhere inside this
    // panel, including its text fields; both the main Return key and keypad Enter are covered.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, this, [&form] { form.Cmd_Confirma_Click(); });
    }
    // Me's size, converted with pixels(), is the floor, so the layout never shrinks the panel
    // below the form's designed size.
    setMinimumSize(pixels(form.Me.width()), pixels(form.Me.height()));
}

// The list of the company-name field follows the identities remembered; choosing one fills the
// fields, and the field keeps showing the company name, never the list's text.
void FrmExercicioView::bindRememberedNames(QComboBox* names)
{
    // The combo is bound like any other control first; the list rebuilding and the restoring of
    // the text come on top of that.
    bindControl(m_form.Cmb_RazaoSocial, names);
    QLineEdit* text1 = names->lineEdit();
    auto showName = [this, text1] {
        // Blocking text1 means putting the name back emits none of the field's text-change
        // signals.
        const QSignalBlocker block(text1);
        text1->setText(m_form.Text1.text());
    };
    auto follow = [names, showName, &combo = m_form.Cmb_RazaoSocial] {
        {
            // Blocking names stops clear, addItems and setCurrentIndex from emitting index
            // changes. Index -1 leaves no entry chosen, and because these calls may also change
            // the editor's text, showName puts the company name back afterwards.
            const QSignalBlocker block(names);
            names->clear();
            names->addItems(combo.items());
            names->setCurrentIndex(-1);
        }
        showName();
    };
    // Run once now, so the list and the field match the form before any change arrives.
    follow();
    // The connection uses names as its context, so it ends when the combo is destroyed.
    connect(&m_form.Cmb_RazaoSocial, &Control::changed, names, follow);
    // activated fires only on the user's choice, not on the changes made in code. The form handles
    // the index first, and then the field is reset to Text1 so the list entry's text does not stay
    // in the editor.
    connect(names, &QComboBox::activated, this, [this, showName](int index) {
        m_form.Cmb_RazaoSocial_Click(index);
        showName();
    });
}

} // namespace zelt
