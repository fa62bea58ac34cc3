/*
 * Creates the main window's panel controls as children of a client widget, placed in twips from
 * constant tables, and returns pointers to the ones the caller must wire up. Push buttons take
 * their caption and core handler from the panel input table by object name. Frames and option
 * buttons take German captions from the text table and handlers from the option table. Each
 * focusable control's tab index is collected while building; after every control exists, the list
 * is sorted and chained with QWidget::setTabOrder.
 */
#include "desktop/panel_layout.h"

#include <QGroupBox>
#include <algorithm>
#include <utility>

#include "core/panel/panel_inputs.h"
#include "core/shell/panel_texts.h"
#include "desktop/cached_text_label.h"
#include "desktop/fonts.h"
#include "desktop/shape_widget.h"
#include "desktop/twips.h"

namespace di1::desktop {
namespace {

struct FontSpec {
  const char* family;
  double pointSize;
};

constexpr FontSpec kArial{"Arial", 8.25};
constexpr FontSpec kCourier{"Courier", 12};
constexpr FontSpec kCourierNew{"Courier New", 8.25};

// The caption and the handler of each button come from the panel's input
// table (core/panel/panel_inputs.h).
struct ButtonSpec {
  const char* name;
  int left, top, width, height;  // twips
  int tabIndex;
  FontSpec font;
};

// Each name must have an entry in the panel input table, since BuildPanel uses the lookup result
// without testing it. Tab indices 1 to 12 sit between the display at 0 and the option buttons at
// 13 to 16.
constexpr ButtonSpec kButtons[] = {
    {"TasterHelp", 720, 1920, 375, 375, 1, kArial},
    {"TasterUp", 720, 2640, 375, 375, 2, kArial},
    {"TasterDn", 720, 3360, 375, 375, 3, kArial},
    {"TasterMenu", 1440, 4320, 375, 375, 4, kArial},
    {"TasterEnter", 3960, 4320, 375, 375, 9, kArial},
    {"TasterPwrOn", 4680, 1920, 375, 375, 12, kArial},
    {"TasterF1", 4680, 2640, 375, 375, 11, kArial},
    {"TasterVol", 4680, 3360, 375, 375, 10, kArial},
    {"KnopfDec", 2040, 4800, 495, 255, 5, kCourier},
    {"KnopfInc", 3240, 4800, 495, 255, 7, kCourier},
    {"KnopfDec10", 2040, 5040, 495, 255, 6, kCourierNew},
    {"KnopfInc10", 3240, 5040, 495, 255, 8, kCourierNew},
};

// The captions of the frames and option buttons start as the German panel
// texts; the handlers come from the panel's option table.
struct OptionSpec {
  const char* name;
  int left, top, width, height;  // twips, inside the frame
  int tabIndex;
  bool selected;
};

struct FrameSpec {
  const char* name;
  int left, top, width, height;
  // Two option buttons per frame, and the first is checked. As sibling radio buttons inside one
  // group box they exclude each other, so each frame opens with one choice made.
  OptionSpec options[2];
};

constexpr FrameSpec kFrames[] = {
    {"Frame2",
     600,
     6000,
     2055,
     1215,
     {{"Option3", 120, 360, 1695, 255, 13, true}, {"Option4", 120, 720, 1695, 255, 14, false}}},
    {"Frame3",
     3360,
     6000,
     2055,
     1215,
     {{"Option5", 120, 360, 1695, 255, 15, true}, {"Option6", 120, 720, 1695, 255, 16, false}}},
};

// Requires a Caption entry for `control` in the Main window's part of the text table; the lookup
// result is used without testing it.
QString GermanCaption(const char* control) {
  return QString::fromUtf8(FindPanelText(TextWindow::Main, control, TextProperty::Caption)->german);
}

const QColor kFaceGrey(128, 128, 128);
const QColor kKnobGrey(72, 72, 72);

// Qt stacks later siblings above earlier ones, so this must run before every other builder for the
// face and knob to stay underneath.
void BuildShapes(QWidget* client) {
  // The face and the knob lie under every other control.
  auto* face = new ShapeWidget(ShapeWidget::Kind::Circle, QColor(96, 96, 96), kFaceGrey, client);
  face->setObjectName("Shape1");
  face->setGeometry(TwipsRect(480, 240, 4815, 5175));
  auto* knob = new ShapeWidget(ShapeWidget::Kind::Circle, QColor(32, 32, 32), kKnobGrey, client);
  knob->setObjectName("Shape2");
  knob->setGeometry(TwipsRect(2400, 4200, 975, 975));
}

QLabel* BuildBrand(QWidget* client) {
  auto* brand = new QLabel(QString::fromLatin1(kBrandCaption), client);
  brand->setObjectName("Label1");
  brand->setGeometry(TwipsRect(1800, 840, 2175, 255));
  brand->setAlignment(Qt::AlignCenter);
  brand->setFont(PanelFont("MS Sans Serif", 9.75, true));
  // Makes the label fill its rectangle with the palette's Window colour, set to the face grey
  // below, behind white text.
  brand->setAutoFillBackground(true);
  QPalette palette = brand->palette();
  palette.setColor(QPalette::Window, kFaceGrey);
  palette.setColor(QPalette::WindowText, Qt::white);
  brand->setPalette(palette);
  return brand;
}

CachedTextLabel* BuildStatus(QWidget* client) {
  auto* status = new CachedTextLabel(client);
  status->setObjectName("Label4");
  status->setGeometry(TwipsRect(4560, 4680, 1215, 1215));
  status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status->setWordWrap(true);
  return status;
}

}  // namespace

PanelControls BuildPanel(QWidget* client, Display& display) {
  PanelControls controls;
  std::vector<std::pair<int, QWidget*>> tabOrder;

  BuildShapes(client);
  controls.brand = BuildBrand(client);

  // The display is only moved, not sized here; index 0 makes it first in the tab chain.
  controls.display = new DisplayWidget(display, client);
  controls.display->setObjectName("Picture1");
  controls.display->move(TwipsPoint(1320, 1320));
  tabOrder.emplace_back(0, controls.display);

  for (const ButtonSpec& spec : kButtons) {
    const PanelInput& input = *FindPanelInputOfControl(spec.name);
    auto* button = new QPushButton(QString::fromUtf8(input.caption), client);
    button->setObjectName(spec.name);
    button->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
    button->setFont(PanelFont(spec.font.family, spec.font.pointSize));
    button->setAutoDefault(false);
    controls.buttons.push_back({button, input.click});
    tabOrder.emplace_back(spec.tabIndex, button);
  }

  controls.status = BuildStatus(client);

  for (const FrameSpec& frameSpec : kFrames) {
    auto* frame = new QGroupBox(GermanCaption(frameSpec.name), client);
    frame->setObjectName(frameSpec.name);
    frame->setGeometry(TwipsRect(frameSpec.left, frameSpec.top, frameSpec.width, frameSpec.height));
    for (const OptionSpec& spec : frameSpec.options) {
      // Parented to the frame, so its twips are measured from the frame's corner.
      auto* option = new QRadioButton(GermanCaption(spec.name), frame);
      option->setObjectName(spec.name);
      option->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
      option->setChecked(spec.selected);
      controls.options.push_back({option, FindPanelOptionOfControl(spec.name)->click});
      tabOrder.emplace_back(spec.tabIndex, option);
    }
  }

  // Indices are unique across the tables (0 to 16), so the order is fully determined: display,
  // TasterHelp, TasterUp, TasterDn, TasterMenu, KnopfDec, KnopfDec10, KnopfInc, KnopfInc10,
  // TasterEnter, TasterVol, TasterF1, TasterPwrOn, then Option3 to Option6.
  std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Links each widget to the next: 16 links for the 17 entries.
  for (size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  return controls;
}

}  // namespace di1::desktop
