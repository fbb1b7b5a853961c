#include <benchmark/benchmark.h>

#include <lua.hpp>

namespace Benchmarks {

/// The damage rule of `Formula`, written as a script function: the fastest embeddable script is the mark that a
/// designer's formula graph is measured against.
constexpr const char* kDamageScript = R"(
return function(user, target)
    local value = user.status[1] + user.status[2] - target.status[3]
    value = value * (0.9 + math.random() * 0.2)
    if value < 1 then value = 1 elseif value > 9999 then value = 9999 end
    value = math.floor(value)
    if value > 5000 then value = value * 0.5 end
    return value
end
)";

/// A combatant as the script sees it: a table whose `status` holds attack, strength and defence.
int PushCombatant(lua_State* lua) {
    lua_createtable(lua, 0, 1);
    lua_createtable(lua, 3, 0);
    int index = 1;
    for (double value : {120.0, 15.0, 40.0}) {
        lua_pushnumber(lua, value);
        lua_rawseti(lua, -2, index++);
    }
    lua_setfield(lua, -2, "status");
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

void LuaJitFormula(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    if (luaL_dostring(lua, kDamageScript) != 0) {
        state.SkipWithError(lua_tostring(lua, -1));
        lua_close(lua);
        return;
    }
    int formula = luaL_ref(lua, LUA_REGISTRYINDEX);
    int user = PushCombatant(lua);
    int target = PushCombatant(lua);
    double damage = 0;
    for (auto _ : state) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, formula);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, user);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, target);
        lua_call(lua, 2, 1);
        damage = lua_tonumber(lua, -1);
        lua_pop(lua, 1);
        benchmark::DoNotOptimize(damage);
    }
    state.counters["damage"] = damage;
    lua_close(lua);
}
BENCHMARK(LuaJitFormula);

}  // namespace Benchmarks
