#include "ui/windows/TipWindow.h"

#include "library/VorBigIntExtend.h"
#include "ui/framework/GuideableFrame.h"

TipWindow::~TipWindow() {
    if (inst == this) inst = nullptr;
}

void TipWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    inst = this;
}

void TipWindow::Dispose() {
    if (inst == this) inst = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void TipWindow::SetTipInfo(const std::string& tip, const std::string& iconUrl, const BigInteger& sellPrice,
                           const Action<>& onConfirm, const Action<>& onCancel) {
    _tip = tip;
    _iconUrl = iconUrl;
    _confirmText = "$" + VorLabs::VorBigIntExtend::FormatToKMB(sellPrice);
    _onConfirm = onConfirm;
    _onCancel = onCancel;
}

void TipWindow::Confirm() {
    const Action<> action = std::move(_onConfirm);
    _onConfirm = {};
    action.SafeInvoke();
    Close();
}

void TipWindow::Cancel() {
    const Action<> action = std::move(_onCancel);
    _onCancel = {};
    action.SafeInvoke();
    Close();
}

void TipWindow::ShowUIObject(const std::string& path) {
    GuideableFrame::Show(contentPane(), path, false, "TipWindow");
}
void TipWindow::HideUIObject(const std::string& path) { GuideableFrame::Hide(contentPane(), path, false); }
UIKit::GObject* TipWindow::GetUIObject(const std::string& path) {
    return GuideableFrame::Find(contentPane(), path, false);
}
Vector2 TipWindow::GetUIObjectPosition(const std::string& path) {
    return GuideableFrame::Position(contentPane(), path, false);
}
Vector2 TipWindow::GetUIObjectSize(const std::string& path) {
    return GuideableFrame::Size(contentPane(), path, false);
}
