// Dialogs of the window model: made from a template, opened modally (DoModal)
// or modelessly (Create), with focus, Tab order, data exchange, handler tables
// and the keyboard and mouse routing of the platform: every input goes through
// PreTranslateMessage, then the dialog's standard handling, then the control.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/edit.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/static.h"
#include "platform/ui/types.h"

namespace ui {

struct DialogTemplate {
  int id = 0;
  std::string caption;
  Rect rect;  // size of the client area; left/top are ignored
  std::vector<ControlTemplate> controls;
};

class Dialog;

// Data exchange between controls and members (UpdateData).
// A numeric edit holding what is no number: said so, the edit takes the
// focus; the dialog stays open.
void AskForNumber(Dialog& dlg, int id);

class DataExchange {
 public:
  DataExchange(Dialog& dlg, bool save) : dlg_(dlg), save_(save) {}
  bool IsSaving() const { return save_; }
  bool Failed() const { return failed_; }
  void Text(int id, std::string& value);
  void Text(int id, int& value);  // "not an integer" stops the exchange with a message
  void Text(int id, double& value);
  void Check(int id, int& value);
  void Radio(int firstId, int& value);  // index in the group from firstId, -1 for none

 private:
  Dialog& dlg_;
  bool save_;
  bool failed_ = false;
};

class Dialog {
 public:
  explicit Dialog(const DialogTemplate& tmpl);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Opens the dialog and runs it until EndDialog; returns the result.
  int DoModal();
  // Opens it without a modal run (the main window's form, tests); false when
  // it is open already.
  bool Create();
  void EndDialog(int result);
  // Destroys the controls' window state (Destroy notification first).
  void Destroy();

  bool IsOpen() const { return open_; }
  bool IsModal() const { return modal_; }
  // The form inside the main window (not a window of its own in transcripts).
  bool IsChildForm() const { return childForm_; }
  void SetChildForm(bool on) { childForm_ = on; }
  bool IsEnded() const { return ended_; }
  int Result() const { return result_; }
  int TemplateId() const { return tmpl_.id; }
  // Pixels per template pixel (1 unless the screen's font needs more room).
  DialogUnit Unit() const { return unit_; }

  // Overridables, as the pages use them.
  virtual bool OnInitDialog();   // true: the focus goes to the first tab stop
  virtual void OnOK();           // UpdateData, then EndDialog(IDOK)
  virtual void OnCancel();       // EndDialog(IDCANCEL)
  virtual bool PreTranslateMessage(Msg& msg);  // true: consumed
  virtual void DoDataExchange(DataExchange& dx) {}
  bool UpdateData(bool save = true);

  // The system menu's own commands (a dialog program's about item). A
  // command the menu has goes to OnSysCommand; false when it has none.
  void AppendSystemMenu(int id, const std::string& text) { systemMenu_.push_back({id, text}); }
  const std::vector<std::pair<int, std::string>>& SystemMenu() const { return systemMenu_; }
  bool SysCommand(int id);
  virtual void OnSysCommand(int id) {}
  virtual void BeforeHandler(const NotifyInfo& info) {}
  virtual void AfterHandler(const NotifyInfo& info) {}

  // Caption.
  std::string GetWindowText() const { return caption_; }
  void SetWindowText(const std::string& caption) { caption_ = caption; }

  // Controls.
  Control* GetDlgItem(int id) const;
  template <class T>
  T* Item(int id) const { return dynamic_cast<T*>(GetDlgItem(id)); }
  EditCtl* Edit(int id) const { return Item<EditCtl>(id); }
  ComboCtl* Combo(int id) const { return Item<ComboCtl>(id); }
  ListBoxCtl* ListBox(int id) const { return Item<ListBoxCtl>(id); }
  ListViewCtl* ListView(int id) const { return Item<ListViewCtl>(id); }
  ButtonCtl* Button(int id) const { return Item<ButtonCtl>(id); }
  CanvasCtl* Canvas(int id) const { return Item<CanvasCtl>(id); }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  std::string GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::string& text);
  void EnableItem(int id, bool on);
  void ShowItem(int id, bool on);
  int IsDlgButtonChecked(int id) const;
  void CheckDlgButton(int id, int state);
  // Checks id and unchecks the other buttons from first to last.
  void CheckRadioButton(int first, int last, int id);

  // Focus.
  Control* GetFocus() const { return focus_; }
  int GetFocusId() const { return focus_ ? focus_->Id() : 0; }
  void SetFocus(Control* c);
  void SetFocus(int id) { SetFocus(GetDlgItem(id)); }
  void GotoDlgCtrl(int id);  // focus, and an edit's text selected as Tab does
  // The next (or previous) control in Tab order, as WM_NEXTDLGCTL(0, 0).
  void NextDlgCtrl(bool previous = false);

  // Handlers by control id (0: the dialog itself).
  void Bind(int id, Notify code, std::function<void()> handler);
  void Bind(int id, Notify code, std::function<void(const NotifyInfo&)> handler);
  // Sends a notification to the bound handler; false when none is bound.
  // BeforeHandler and AfterHandler run around the handler, so that a dialog
  // can see what a handler changed (nested notifications included).
  bool Fire(const NotifyInfo& info);
  bool Fire(int id, Notify code);
  // A command (button click, Enter, Esc): the bound handler, else OnOK or
  // OnCancel for IDOK and IDCANCEL.
  void Command(int id);

  // Geometry: the client area's origin on the screen.
  Point ClientOrigin() const { return origin_; }
  Point ClientToScreen(Point p) const { return {p.x + origin_.x, p.y + origin_.y}; }
  Point ScreenToClient(Point p) const { return {p.x - origin_.x, p.y - origin_.y}; }
  Rect ClientRect() const { return {0, 0, tmpl_.rect.Width(), tmpl_.rect.Height()}; }
  Control* ControlAt(Point clientPt) const;

  // Input, as the front ends deliver it to the active dialog.
  // mods: KeyMods held besides shift (Ctrl, Alt).
  void KeyDown(int vk, bool shift = false, unsigned mods = 0);
  void Chars(const std::string& cp932);
  // The pointer moved; with the button held after a control took the mouse,
  // that control follows it first (a thumb or a selection dragged).
  void MouseMove(Point clientPt);
  // The button went down; shift extends an edit's selection.
  void MouseDown(Point clientPt, bool doubleClick = false, bool shift = false);
  void MouseUp(Point clientPt);
  // Wheel notches at a point (dy above 0: down, dx above 0: right).
  void MouseWheel(Point clientPt, int dx, int dy);
  // The window lost the keyboard: an open drop-down list closes, a drag ends.
  void Deactivate();
  void CloseBox();  // the caption's close box: as Esc
  // The control that has the mouse until the button comes up, or null.
  void SetCapture(Control* c) { capture_ = c; }
  Control* GetCapture() const { return capture_; }
  void ReleaseCapture();
  // Input-method composition under way: Enter and Esc go to the input method.
  void SetComposition(const std::string& cp932) { composition_ = cp932; }
  const std::string& Composition() const { return composition_; }

  // Lines of a dump: the dialog line, then one or more per control.
  std::vector<std::string> Dump() const;
  std::vector<std::string> DumpControl(int id) const;

 protected:
  // Default handling of a key the page did not consume.
  void DefaultKey(int vk, bool shift, unsigned mods = 0);

 private:
  friend class DataExchange;
  void CreateControls();
  int DefaultButtonId() const;
  void AfterInput();
  std::vector<Control*> TabOrder() const;
  void MoveInGroup(Control* from, int step);
  ComboCtl* DroppedCombo() const;

  // Pixels per template pixel, from the font the dialog is shown with.
  DialogUnit unit_;
  const DialogTemplate tmpl_;  // a copy, scaled: a page may build its template on the fly
  std::string caption_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::pair<int, Notify>, std::function<void(const NotifyInfo&)>> handlers_;
  Control* focus_ = nullptr;
  Control* capture_ = nullptr;
  unsigned focusSerial_ = 0;
  bool open_ = false;
  bool modal_ = false;
  bool childForm_ = false;
  bool ended_ = false;
  int result_ = 0;
  Point origin_;
  std::string composition_;
  std::vector<std::pair<int, std::string>> systemMenu_;
};

// Closes the dialogs opened with Create that have ended (after an input).
void CloseEndedModeless();

// The dialog that takes input now (the top of the open windows), or null.
Dialog* ActiveDialog();
// Open dialogs from the first opened to the active one.
const std::vector<Dialog*>& OpenDialogs();

}  // namespace ui
