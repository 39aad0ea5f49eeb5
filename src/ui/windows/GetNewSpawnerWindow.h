#pragma once
// The window that shows a newly hatched spawner.
#include "ui/framework/WindowExtend.h"

class GetNewSpawnerWindow : public WindowExtend {
public:
    GetNewSpawnerWindow() = default;
    // The window while it exists, else none.
    static inline GetNewSpawnerWindow* inst = nullptr;

protected:
    void OnInit() override {
        WindowExtend::OnInit();
        inst = this;
    }

public:
    void Dispose() override {
        if (inst == this) inst = nullptr;
        WindowExtend::Dispose();
    }
    ~GetNewSpawnerWindow() override {
        if (inst == this) inst = nullptr;
    }
};
