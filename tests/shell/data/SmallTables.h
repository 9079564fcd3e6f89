#pragma once

namespace game::test {

// A few items of each kind, with values chosen so that table values, saved values and type
// defaults are all different from one another.
inline constexpr const char* kSmallTables = R"({
  "_vexSchema_Car": {"record": "VexCarData"},
  "UserData": {"_vexSchema": "UserData", "money": 100, "nowlevel": 2, "nowcar": "car1", "nowScene": "scene1"},
  "car1": {"_vexSchema": "Car", "isunlcok": false, "money": 900, "nowLevel": 1, "speed": 60.5, "handl": 30,
           "toshow": "car1", "unlockType": "Coin", "nowpaint": "car1_Paint1", "nowwheel": "car1_Wheel1",
           "goodsList": ["Apple", "Milk"], "paint_list": ["car1_Paint1", "car1_Paint2", "car1_Paint3"],
           "wheel_list": ["car1_Wheel1"], "borad_list": []},
  "car1_Paint1": {"_vexSchema": "Item", "isunlcok": true, "money": 0, "resouce": "white", "paintcolor": [1, 1, 1, 1]},
  "car1_Paint2": {"_vexSchema": "Item", "isunlcok": false, "money": 150, "resouce": "red", "paintcolor": [1, 0, 0, 1]},
  "car1_Paint3": {"_vexSchema": "Item", "isunlcok": false, "money": 250, "resouce": "blue", "paintcolor": [0, 0, 1, 0.5]},
  "car1_Wheel1": {"_vexSchema": "Item", "isunlcok": true, "money": 0},
  "Coin": {"_vexSchema": "UnlockType", "TypeName": "Coin"},
  "WatchAd": {"_vexSchema": "UnlockType", "TypeName": "Watch Ad"},
  "level1": {"_vexSchema": "LevelData", "isunlcok": true, "money": 20, "Time": 90, "g3st": 45, "g2st": 27, "g1st": 9},
  "level2": {"_vexSchema": "LevelData", "isunlcok": false, "money": 25, "Time": 100, "g3st": 50, "g2st": 30, "g1st": 10},
  "scene1": {"_vexSchema": "SceneData", "isunlcok": true, "light": 1.25, "sceneShowName": "City"},
  "good1": {"_vexSchema": "GoodInfo", "money": 10, "sceneName": "Apple"}
})";

}  // namespace game::test
