// Opens forms in groups and keeps the closed ones for reuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/FrameworkComponent.h"
#include "framework/NamedNumbers.h"
#include "framework/UserData.h"

namespace engine {
class Camera;
class ObjectTemplate;
}  // namespace engine

namespace framework {

class FormLogic;
class UIGroup;

class UIComponent final : public FrameworkComponent {
 public:
  UIComponent();
  ~UIComponent() override;

  /// Makes the object "UI Group - <name>" under the instance root.
  UIGroup& AddGroup(const std::string& name, int depth);
  UIGroup* GetGroup(std::string_view name) const;

  /// Answers the opening's serial id. The form opens in a later frame, also when an instance is kept;
  /// FormOpened or FormOpenFailed follows. An unknown group is an error.
  int OpenForm(const std::string& assetName, std::string_view groupName, int priority = 0,
               bool pauseCoveredForms = false, UserData userData = {});

  /// Closes at once. A form that is closed already is left alone.
  void CloseForm(FormLogic& form, const UserData& userData = {});
  /// Also calls off an opening that is still loading.
  void CloseForm(int serialId, const UserData& userData = {});
  void CloseAllLoadedForms();
  void CloseAllLoadingForms();

  /// Brings an open form to the top of its group.
  void RefocusForm(FormLogic& form, const UserData& userData = {});

  /// The open forms, topmost first.
  std::vector<FormLogic*> LoadedForms() const;
  FormLogic* GetForm(std::string_view assetName) const;
  FormLogic* GetForm(int serialId) const;
  bool HasForm(std::string_view assetName) const { return GetForm(assetName) != nullptr; }
  bool IsLoadingForm(std::string_view assetName) const;

  /// Null when the scene names none.
  engine::Camera* UICamera() const { return m_Camera.Get(); }
  /// The parent of the groups' objects.
  engine::SceneObject& InstanceRoot() const { return *m_InstanceRoot; }

 private:
  struct Opening {
    std::string assetName;
    UIGroup* group = nullptr;
    int priority = 0;
    bool pauseCoveredForms = false;
    UserData userData;
    std::int64_t frame = 0;          ///< In which it was asked for.
    engine::Handle<FormLogic> kept;  ///< The closed instance that it reuses, if any.
    bool loading = false;
  };

  void Load(engine::Properties& properties) override;
  void OnCreate() override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  void StartLoading(int serialId, Opening& opening);
  void FinishOpening(int serialId, const engine::ObjectTemplate& layout);
  void FailOpening(int serialId, const std::string& errorMessage);
  FormLogic* TakeKept(std::string_view assetName);
  void Show(FormLogic& form, int serialId, const Opening& opening, bool isNew);
  void Close(FormLogic& form, bool isShutdown, const UserData& userData);
  void DiscardKeptBeyond(std::size_t count);

  std::vector<NamedNumber> m_GroupSettings;
  std::string m_GroupHelper;
  int m_KeptCapacity = 64;
  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::SceneObject> m_InstanceRoot;
  std::vector<std::unique_ptr<UIGroup>> m_Groups;  ///< Topmost first.
  std::map<int, Opening> m_Loading;
  std::vector<engine::Handle<FormLogic>> m_Kept;  ///< Longest closed first.
  int m_LastSerialId = 0;
};

}  // namespace framework
