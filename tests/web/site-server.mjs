// Starts the browser build's own server (tools/web/serve.py, as `./web --serve` runs it) on a
// loopback port the system picks, for a page test; stop() ends it.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kServer = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'tools', 'web', 'serve.py');

export function startSiteServer(site) {
  const server = spawn('python3', [kServer, '--quiet', path.resolve(site), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error('the site server ended before serving (exit ' + code + ')')));
    createInterface({ input: server.stdout }).once('line', (line) => {
      const address = /^serving on (http:\/\/127\.0\.0\.1:\d+\/)$/.exec(line);
      if (!address) {
        server.kill();
        reject(new Error('the site server said: ' + line));
        return;
      }
      server.removeAllListeners('exit');
      resolve({
        url: address[1],
        stop: () => new Promise((done) => {
          if (server.exitCode !== null || server.signalCode !== null) return done();
          server.once('exit', () => done());
          server.kill();
        }),
      });
    });
  });
}
