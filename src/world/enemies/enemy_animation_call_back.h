/*
 * Turns events that are known by name into hooks that code can listen to. `Describe` binds each
 * name to a method, the method fires its hook, and listeners such as the controller do the work.
 * Nothing is remembered or checked here, so the order and the timing of the calls are those of the
 * clips.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace Scripts {

/// Sits on an enemy's model, and passes the events of its clips on.
class EnemyAnimationCallBack : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    // The quoted name is the link to the assets: a method can be renamed freely, but a changed
    // string no longer matches what refers to it.
    fields.Action("SendAttackCallBack", this, &EnemyAnimationCallBack::SendAttackCallBack);
    fields.Action("SendMovementCallBack", this, &EnemyAnimationCallBack::SendMovementCallBack);
    fields.Action("SendMovementActionCallBack", this, &EnemyAnimationCallBack::SendMovementActionCallBack);
    fields.Action("SendAimCallBack", this, &EnemyAnimationCallBack::SendAimCallBack);
    fields.Action("SendAfterAttackCallBack", this, &EnemyAnimationCallBack::SendAfterAttackCallBack);
    fields.Action("SendAfterMoveCallBack", this, &EnemyAnimationCallBack::SendAfterMoveCallBack);
    fields.Action("DeathCallBack", this, &EnemyAnimationCallBack::DeathCallBack);
    fields.Action("PrepareToMoveCallBack", this, &EnemyAnimationCallBack::PrepareToMoveCallBack);
  }

  void SendAttackCallBack() { attackCallBack(); }
  void SendMovementCallBack() { movementCallBack(); }
  void SendMovementActionCallBack() { movementActionCallBack(); }
  void SendAimCallBack() { aimCallBack(); }
  void SendAfterAttackCallBack() { afterAttackCallBack(); }
  void SendAfterMoveCallBack() { afterMoveStateCallBack(); }
  void DeathCallBack() { afterDeathStateCallBack(); }
  void PrepareToMoveCallBack() { prepareToMoveCallBack(); }

  // The controller passes this on as its attack action, so the blow falls at a moment set in the
  // clip and not on entering `Attack`.
  engine::Hook<> attackCallBack;
  engine::Hook<> movementCallBack;
  engine::Hook<> movementActionCallBack;
  engine::Hook<> aimCallBack;
  engine::Hook<> afterAttackCallBack;
  engine::Hook<> afterMoveStateCallBack;
  // The controller destroys the enemy on this, so the body stays for as long as the death clip
  // takes to raise it.
  engine::Hook<> afterDeathStateCallBack;
  engine::Hook<> prepareToMoveCallBack;
};

}  // namespace Scripts
