/*
 * Builds the proposal window from the form's controls: each widget is created, bound to its
 * control and laid out, with the form's handlers as the widgets' actions. The constructor stacks
 * the top band, the strip, the item area and the find bar, then binds the window, builds the menu
 * and sets the sheet review. bindKeyboardRoad comes last because it looks up widgets by their
 * names and uses m_findBar and m_menu, so everything it touches must exist by then.
 */
#include "proposal/widgets/ProposalFormView.h"
#include "proposal/widgets/FindBar.h"
#include "forms/widgets/Pictures.h"
#include "forms/widgets/Binding.h"
#include "sheets/widgets/QtSheetReview.h"
#include "forms/widgets/GridView.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "forms/widgets/ListControlViews.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

namespace zelt {

namespace {

// The key code Form_KeyPress receives for Escape.
constexpr int EscapeKey = 27;
// Side in pixels of a picture button's square icon.
constexpr int PictureSize = 32;

QPushButton* pictureButton(const QString& picture, QWidget* parent)
{
    auto* button = new QPushButton(Picture(picture), QString(), parent);
    button->setIconSize(QSize(PictureSize, PictureSize));
    return button;
}

void tighten(QLayout* layout)
{
    // Small margins, 4 left and right and 2 top and bottom, with 4 between widgets, the same in
    // every frame.
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
}

// The upper rows keep their own height; the item area below takes the rest.
QWidget* keepHeight(QWidget* widget)
{
    // Vertical Maximum: the widget may shrink but never grows past its preferred height; the
    // horizontal policy is kept.
    widget->setSizePolicy(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    return widget;
}

// Keeps a small widget in the top right corner of a frame, on the line of the frame's title,
// where it takes none of the height that the frame's contents are given.
class TopRightCorner : public QObject {
public:
    // Parented to the frame, so it goes with the frame; it watches both widgets.
    TopRightCorner(QWidget* corner, QWidget* frame) : QObject(frame), m_corner(corner), m_frame(frame)
    {
        frame->installEventFilter(this);
        corner->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool frameResized = watched == m_frame && event->type() == QEvent::Resize;
        const bool cornerChanged = watched == m_corner && event->type() == QEvent::LayoutRequest;
        if (frameResized || cornerChanged) {
            // Resized to its preferred size, then placed 8 pixels in from the right edge at y 0: a
            // 400-pixel frame with a 120-pixel corner puts it at x 272.
            m_corner->resize(m_corner->sizeHint());
            m_corner->move(m_frame->width() - m_corner->width() - 8, 0);
        }
        // false lets every watched event go on to its widget.
        return false;
    }

private:
    QWidget* m_corner;
    QWidget* m_frame;
};

} // namespace

ProposalFormView::ProposalFormView(frm_Recebimento_Proposta& form, QWidget* parent)
    : QWidget(parent), m_form(form)
{
    auto* layout = new QVBoxLayout(this);
    tighten(layout);
    layout->addLayout(buildTopBand());
    layout->addLayout(buildStrip());
    // Only the item area stretches (factor 1); the rows above and the find bar below keep their
    // heights.
    layout->addLayout(buildItemArea(), 1);
    layout->addWidget(buildFindBar());
    buildDescriptionPanel();
    buildSupplierPanel();
    bindWindow();
    buildMenu();
    // One static object shared by all windows and living until the program ends.
    static QtSheetReview sheetReview; // holds nothing: one for every window
    m_form.setSheetReview(&sheetReview);
    bindKeyboardRoad();
}

QGroupBox* ProposalFormView::frame(Control& control, QWidget* parent, Sizing sizing)
{
    auto* box = new QGroupBox(parent);
    bindFrame(control, box, sizing);
    return box;
}

QLabel* ProposalFormView::label(Control& control, QWidget* parent)
{
    auto* text = new QLabel(parent);
    bindLabel(control, text);
    return text;
}

// The caption a person reads beside a field: the field's label.
QLabel* ProposalFormView::captionFor(Control& control, QWidget* field, QWidget* parent)
{
    // As buddy, the field is the one the caption names for the keyboard and accessibility tools.
    auto* caption = new QLabel(plainLabel(control.label()), parent);
    caption->setBuddy(field);
    return caption;
}

QBoxLayout* ProposalFormView::buildTopBand()
{
    auto* band = new QHBoxLayout;
    // Aligned to the top, the header keeps its height while the directory chooser takes the width
    // left.
    band->addWidget(keepHeight(buildHeader()), 0, Qt::AlignTop);
    band->addWidget(buildDirectoryChooser(), 1);
    return band;
}

QGroupBox* ProposalFormView::buildHeader()
{
    QGroupBox* header = frame(m_form.Frame4, this);
    auto* left = new QVBoxLayout;
    left->addWidget(buildRazaoSocial());
    left->addWidget(buildInformation());
    auto* layout = new QHBoxLayout(header);
    tighten(layout);
    // The stacked left column takes the header's spare width; the document, files and lot parts
    // keep theirs.
    layout->addLayout(left, 1);
    layout->addWidget(buildSupplierDocument());
    layout->addWidget(buildFiles());
    auto* lots = new QComboBox(header);
    // The lot combo is added after the other parts, so it sits last on the header's row.
    bindCombo(m_form.Cmb_lote, lots);
    layout->addWidget(lots);
    return header;
}

QGroupBox* ProposalFormView::buildRazaoSocial()
{
    QGroupBox* box = frame(m_form.Frame5, this);
    QLabel* name = label(m_form.Label_RazaoSocial, box);
    QFont big = name->font();
    // The name is drawn 12-point, bold and red.
    big.setPointSize(12);
    big.setBold(true);
    name->setFont(big);
    name->setStyleSheet(QStringLiteral("color: red;"));
    auto* layout = new QHBoxLayout(box);
    tighten(layout);
    layout->addWidget(name);
    return box;
}

QGroupBox* ProposalFormView::buildInformation()
{
    QGroupBox* box = frame(m_form.Frame2, this);
    auto* layout = new QGridLayout(box);
    tighten(layout);
    auto* cnpj = new QLineEdit(box);
    bindMasked(m_form.Msk_CnpjCliente, cnpj);
    auto* process = new QLineEdit(box);
    bindText(m_form.Txt_PrsLct, process);
    auto* date = new QLineEdit(box);
    bindMasked(m_form.Msk_DatMovimento, date);
    auto* validity = new QLineEdit(box);
    bindMasked(m_form.Msk_VldProp, validity);
    const std::pair<Control*, QLineEdit*> fields[] = {
        {&m_form.Msk_CnpjCliente, cnpj}, {&m_form.Txt_PrsLct, process},
        {&m_form.Msk_DatMovimento, date}, {&m_form.Msk_VldProp, validity}};
    // Each field takes a column, caption in row 0 above the field in row 1: the four fields fill
    // columns 0 to 3, Label28 and Label29 column 4, Label8 column 5.
    int col = 0;
    for (const auto& [control, field] : fields) {
        layout->addWidget(captionFor(*control, field, box), 0, col);
        layout->addWidget(field, 1, col++);
    }
    layout->addWidget(label(m_form.Label28, box), 0, col);
    layout->addWidget(label(m_form.Label29, box), 1, col++);
    layout->addWidget(label(m_form.Label8, box), 0, col);
    return box;
}

QGroupBox* ProposalFormView::buildSupplierDocument()
{
    QGroupBox* box = frame(m_form.Frame3, this);
    auto* cnpjOption = new QRadioButton(box);
    bindOption(m_form.Opt_Cnpj, cnpjOption, [&form = m_form] { form.Opt_Cnpj_Click(); });
    auto* cnpj = new QLineEdit(box);
    bindMasked(m_form.Msk_CnpjFrn, cnpj);
    auto* cpfOption = new QRadioButton(box);
    bindOption(m_form.Opt_Cpf, cpfOption, [&form = m_form] { form.Opt_Cpf_Click(); });
    auto* cpf = new QLineEdit(box);
    bindMasked(m_form.Msk_CpfFrn, cpf);
    auto* layout = new QGridLayout(box);
    tighten(layout);
    // Each option sits beside its field, CNPJ on row 0 and CPF on row 1.
    layout->addWidget(cnpjOption, 0, 0);
    layout->addWidget(cnpj, 0, 1);
    layout->addWidget(cpfOption, 1, 0);
    layout->addWidget(cpf, 1, 1);
    return box;
}

QGroupBox* ProposalFormView::buildFiles()
{
    QGroupBox* box = frame(m_form.Frame1, this);
    QPushButton* open = pictureButton(QStringLiteral("localizar"), box);
    bindButton(m_form.Cmd_LocalizarArq, open, [&form = m_form] { form.Cmd_LocalizarArq_Click(); });
    QPushButton* generate = pictureButton(QStringLiteral("gerar"), box);
    bindButton(m_form.Cmd_GerarArq, generate, [&form = m_form] { form.Cmd_GerarArq_Click(); });
    auto* layout = new QGridLayout(box);
    tighten(layout);
    // Each button has its control's caption on its left in the grid.
    layout->addWidget(captionFor(m_form.Cmd_LocalizarArq, open, box), 0, 0);
    layout->addWidget(open, 0, 1);
    layout->addWidget(captionFor(m_form.Cmd_GerarArq, generate, box), 1, 0);
    layout->addWidget(generate, 1, 1);
    return box;
}

QGroupBox* ProposalFormView::buildDirectoryChooser()
{
    QGroupBox* box = frame(m_form.Frame_Diretorio, this);
    auto* drives = new QComboBox(box);
    bindDriveList(m_form.Drive1, drives, [&form = m_form] { form.Drive1_Change(); });
    auto* close = new QPushButton(box);
    // Just wide enough for two X characters plus 12 pixels of padding.
    close->setFixedWidth(close->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 12);
    bindButton(m_form.Cmd_FecharDiretorio, close, [&form = m_form] { form.Cmd_FecharDiretorio_Click(); });
    auto* folders = new QTreeView(box);
    folders->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored); // the header sets the band's height
    bindDirectoryList(m_form.Dir1, folders);
    auto* top = new QHBoxLayout;
    top->addWidget(drives, 1);
    top->addWidget(close);
    auto* layout = new QVBoxLayout(box);
    tighten(layout);
    layout->addLayout(top);
    // The folder tree takes the height left under the drive row.
    layout->addWidget(folders, 1);
    return box;
}

QBoxLayout* ProposalFormView::buildStrip()
{
    QGroupBox* nameBox = frame(m_form.Frame_Nome, this);
    auto* name = new QLineEdit(nameBox);
    bindText(m_form.Txt_Nome, name);
    auto* nameLayout = new QHBoxLayout(nameBox);
    tighten(nameLayout);
    nameLayout->addWidget(captionFor(m_form.Txt_Nome, name, nameBox));
    nameLayout->addWidget(name, 1);

    QGroupBox* personal = frame(m_form.Frame7, this);
    auto* inform = new QPushButton(personal);
    bindButton(m_form.Cmd_CadDados, inform, [&form = m_form] { form.Cmd_CadDados_Click(); });
    auto* personalLayout = new QHBoxLayout(personal);
    tighten(personalLayout);
    personalLayout->addWidget(inform);

    auto* strip = new QHBoxLayout;
    // Only the name box stretches; every part of the strip keeps its own height.
    strip->addWidget(keepHeight(nameBox), 1);
    strip->addWidget(keepHeight(personal));
    strip->addWidget(keepHeight(buildBackButton()));
    strip->addWidget(keepHeight(buildProgress()));
    strip->addWidget(keepHeight(label(m_form.Label31, this)));
    return strip;
}

QGroupBox* ProposalFormView::buildBackButton()
{
    QGroupBox* box = frame(m_form.Frame8, this);
    QPushButton* back = pictureButton(QStringLiteral("voltar"), box);
    bindButton(m_form.Cmd_Voltar, back, [&form = m_form] { form.Cmd_Voltar_Click(); });
    auto* layout = new QHBoxLayout(box);
    tighten(layout);
    layout->addWidget(back);
    return box;
}

QGroupBox* ProposalFormView::buildProgress()
{
    QGroupBox* box = frame(m_form.Frame10, this);
    auto* bar = new QProgressBar(box);
    bindProgress(m_form.ProgressBar1, bar);
    auto* layout = new QHBoxLayout(box);
    tighten(layout);
    layout->addWidget(bar);
    return box;
}

QBoxLayout* ProposalFormView::buildItemArea()
{
    auto* area = new QHBoxLayout;
    area->addWidget(buildLots(), 0, Qt::AlignLeft);
    area->addWidget(buildItems(), 1);
    area->addWidget(buildAllItems(), 1);
    return area;
}

QGroupBox* ProposalFormView::buildItems()
{
    QGroupBox* box = frame(m_form.Frame6, this, Sizing::UpTo); // fills the rest of the window
    auto* grid = new GridView(m_form.Grid_DadosArq, box);
    frm_Recebimento_Proposta& form = m_form;
    // Handlers the form gives the item grid: key presses, selection changes, leaving the grid and
    // double clicks.
    grid->setHandlers({
        [&form](int& keyAscii) { form.Grid_DadosArq_KeyPress(keyAscii); },
        {}, // moves of the current cell reach the form through the grid itself
        [&form] { form.Grid_DadosArq_SelChange(); },
        [&form] { form.Grid_DadosArq_LostFocus(); },
        [&form] { form.Grid_DadosArq_DblClick(); },
    });
    // A bare widget holding the total's caption and value, so they move as one.
    auto* totals = new QWidget(box);
    auto* total = new QHBoxLayout(totals);
    total->setContentsMargins(0, 0, 0, 0);
    total->addWidget(label(m_form.Label3, totals));
    total->addWidget(label(m_form.Label_Total, totals));
    // The totals sit in the frame's title line outside the layout, so the grid gets all the
    // height.
    new TopRightCorner(totals, box);
    auto* layout = new QVBoxLayout(box);
    tighten(layout);
    layout->addWidget(grid, 1);
    return box;
}

QGroupBox* ProposalFormView::buildLots()
{
    QGroupBox* box = frame(m_form.Frm_lote, this);
    auto* grid = new GridView(m_form.Grid_Atualizacao, box); // its moves reach the form through the grid
    frm_Recebimento_Proposta& form = m_form;
    GridView::Handlers handlers; // keys and changes of the selection do nothing here
    handlers.dblClick = [&form] { form.Grid_Atualizacao_DblClick(); };
    grid->setHandlers(std::move(handlers));
    // At least pixels(3000) wide, the same width the hint below is held to.
    grid->setMinimumWidth(pixels(3000));
    // Horizontal Maximum keeps the lot frame from widening past its preferred width, leaving the
    // rest to the item frames.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    QLabel* hint = label(m_form.Label30, box);
    // Word wrap lets the hint break into lines instead of widening the frame.
    hint->setWordWrap(true);
    hint->setMaximumWidth(pixels(3000));
    auto* layout = new QVBoxLayout(box);
    tighten(layout);
    layout->addWidget(grid, 1);
    layout->addWidget(hint);
    return box;
}

QGroupBox* ProposalFormView::buildAllItems()
{
    QGroupBox* box = frame(m_form.Frame9, this);
    auto* grid = new GridView(m_form.Gasparzinho, box);
    auto* total = new QHBoxLayout;
    // The stretch pushes the total to the right.
    total->addStretch(1);
    total->addWidget(label(m_form.Label32, box));
    total->addWidget(label(m_form.Label_Total_Gasparzinho, box));
    auto* layout = new QVBoxLayout(box);
    tighten(layout);
    layout->addWidget(grid, 1);
    layout->addLayout(total);
    return box;
}

void ProposalFormView::bindWindow()
{
    // The view takes Me's name, as other widgets here are found by their control names.
    setObjectName(m_form.Me.name());
    // The window's place and size (its outer size, Me) belong to the sub-window that holds it.
    auto follow = [this] {
        setWindowTitle(m_form.Me.caption());
        setAccessibleName(m_form.Me.caption());
    };
    follow();
    connect(&m_form.Me, &Control::changed, this, follow);

    // Escape anywhere inside this window goes first to the form's key press, as the Escape key
    // code.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        int keyAscii = EscapeKey;
        // keyAscii is passed by reference; a value the handler writes back is not read here.
        m_form.Form_KeyPress(keyAscii);
        // Only when the focus is on the item grid, recognized by its object name, does the grid's
        // Escape handler run as well.
        if (QWidget* focused = QApplication::focusWidget(); focused && focused->objectName() == m_form.Grid_DadosArq.name())
            m_form.Grid_DadosArq_Escape(); // typing into a cell is taken back
    });
}

void ProposalFormView::buildMenu()
{
    MenuItem& menu = m_form.mnu_Arquivo;
    // The menu starts from mnu_Arquivo's caption and name; follow keeps its title, visibility and
    // enablement in step afterwards.
    m_menu = new QMenu(menu.caption(), this);
    m_menu->setObjectName(menu.name());
    m_menu->setAccessibleName(plainLabel(menu.caption()));
    auto follow = [this, &menu] {
        m_menu->setTitle(menu.caption());
        m_menu->menuAction()->setVisible(menu.visible());
        m_menu->menuAction()->setEnabled(menu.enabled());
    };
    follow();
    connect(&menu, &Control::changed, m_menu, follow);
    // Menu slots 1 to 10; slots for which Arquivo gives null are skipped.
    for (int index = 1; index <= 10; ++index) {
        if (MenuItem* item = m_form.Arquivo(index))
            addMenuItem(*item, [&form = m_form, index] { form.Arquivo_Click(index); });
    }
    m_menu->addSeparator();
    // Saving as PDF and printing come after a separator below those slots.
    addMenuItem(m_form.mnu_SalvarPdf, [&form = m_form] { form.SalvarPdf(); });
    addMenuItem(m_form.mnu_ImprimirProposta, [&form = m_form] { form.ImprimirProposta(); });
}

// One item of the menu; its shortcut works while the focus is inside this window, and does
// nothing while the item is hidden or disabled.
void ProposalFormView::addMenuItem(MenuItem& item, const std::function<void()>& click)
{
    auto* action = new QAction(this);
    action->setObjectName(item.name());
    // A separator gets no shortcut or handler and is not added to the view.
    action->setSeparator(item.isSeparator());
    if (!item.isSeparator()) {
        // The shortcut text is read in Qt's portable format.
        action->setShortcut(QKeySequence::fromString(item.shortcut(), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, click);
        // Added to the view as well, so the shortcut works while the menu is closed.
        addAction(action);
    }
    auto follow = [&item, action] {
        if (!item.isSeparator())
            action->setText(item.caption());
        action->setVisible(item.visible());
        action->setEnabled(item.enabled());
    };
    follow();
    connect(&item, &Control::changed, action, follow);
    // Appended in call order, so the menu lists items in the order addMenuItem is called.
    m_menu->addAction(action);
}

} // namespace zelt
