#include "ui/windows/TipWindow.h"

#include "library/VorBigIntExtend.h"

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
