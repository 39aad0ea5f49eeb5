#pragma once
// A loaded scene, by value: a handle that the scene table resolves. Objects made by code join the
// active scene; objects marked DontDestroyOnLoad live in the scene "DontDestroyOnLoad".
#include <string>
#include <vector>

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};
